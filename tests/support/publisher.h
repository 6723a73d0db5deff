// A web server that publishes versions of the resources, as an operator would.
#pragma once

#include <map>
#include <string>

#include "platform/download/manifest.h"
#include "platform/json.h"
#include "support/http_server.h"

class Publisher : public HttpServer {
public:
    using Contents = std::map<std::string, std::string>;  // by path

    // Sizes and hashes come from the very texts that Publish serves, so the two agree. A test can
    // also call this alone, to get a manifest without publishing it.
    std::string ManifestOf(const std::string& version, const Contents& contents = {}) const {
        using platform::Json;
        Json files = Json::Object();
        for (const auto& [path, text] : contents) {
            files.Set(path, Json::Object({{"size", static_cast<int>(text.size())},
                                          {"sha256", platform::Sha256(text)}}));
        }
        return Json::Object({{"version", version},
                             {"manifestUrl", Url("/manifest")},
                             {"filesUrl", Url("")},
                             {"files", files}})
            .Dump();
    }

    // Replaces the manifest, but files of earlier versions that `contents` lacks are still served.
    // The manifest lists "a.png" where the server answers "/a.png".
    void Publish(const std::string& version, const Contents& contents) {
        Serve("/manifest", ManifestOf(version, contents));
        for (const auto& [path, text] : contents) Serve("/" + path, text);
    }
};
