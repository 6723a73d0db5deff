// One version of the resources: where it is published, and what each file holds. See docs/hot-update.md.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Asset {
    bool Matches(std::string_view contents) const;

    std::string path;  // begins with "res/", and stays inside that folder
    std::size_t size = 0;
    std::string sha256;  // in lower-case hexadecimal
};

struct Manifest {
    // Nothing, with a log line, when any of it is malformed or unsafe.
    static std::optional<Manifest> Parse(std::string text);
    static std::optional<Manifest> Load(const std::string& path);

    std::string UrlOf(const Asset& asset) const;

    std::string text;  // what it was parsed from
    std::string version;
    std::string manifestUrl;
    std::string filesUrl;
    std::vector<Asset> assets;
};

std::string Sha256(std::string_view contents);

}  // namespace platform
