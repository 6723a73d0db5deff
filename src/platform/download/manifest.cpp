/*
 * Turns the text of a manifest into a checked list of files, and offers what the update needs to
 * fetch and verify them. Parse is strict: one bad entry refuses the whole manifest, so later code
 * can join the paths to folders and compare checksums as plain text. Load takes the same way for a
 * file on disk.
 */
#include "platform/download/manifest.h"

#include <cctype>

#include <fmt/format.h>
#include <openssl/sha.h>

#include "platform/json.h"
#include "platform/log.h"
#include "platform/services/files.h"

namespace platform {
namespace {

// A file is held in memory until it is verified.
constexpr int kLargestAsset = 64 << 20;

// The return type converts to any optional, so a caller can log and give up in one statement.
std::nullopt_t Refuse(std::string_view reason) {
    Log("Bad manifest: {}", reason);
    return std::nullopt;
}

// Each file has one spelling, so that paths can be compared.
bool IsResourcePath(const std::string& path) {
    // The added slash exposes a bad ending: "res/a/" becomes "res/a//", and "res/a/." becomes
    // "res/a/./".
    const std::string closed = path + '/';
    return path.starts_with("res/") && StaysInsideFolder(path) && closed.find("//") == std::string::npos &&
           closed.find("/./") == std::string::npos;
}

// Capitals are refused because Matches compares with the lower-case text that Sha256 writes.
bool IsChecksum(std::string_view text) {
    return text.size() == 2 * SHA256_DIGEST_LENGTH &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

bool Asset::Matches(std::string_view contents) const {
    // The size is compared first, which spares hashing a file of the wrong length.
    return contents.size() == size && Sha256(contents) == sha256;
}

std::optional<Manifest> Manifest::Parse(std::string text) {
    std::string error;
    const std::optional<Json> json = Json::Parse(text, &error);
    if (!json) return Refuse(error);

    // The text is kept as it came, since the store writes it out as the record after an install.
    Manifest manifest{.text = std::move(text),
                      .version = (*json)["version"].AsString(),
                      .manifestUrl = (*json)["manifestUrl"].AsString(),
                      .filesUrl = (*json)["filesUrl"].AsString()};
    const Json files = (*json)["files"];
    if (manifest.version.empty() || manifest.manifestUrl.empty() || manifest.filesUrl.empty() ||
        !files.IsObject()) {
        return Refuse("it needs a version, a manifestUrl, a filesUrl and files");
    }
    for (const auto& [path, file] : files.Members()) {
        if (!IsResourcePath(path)) return Refuse(fmt::format("{:?} is no path inside res/", path));
        // A missing size becomes -1 and is refused, while 0 is a valid, empty file.
        const int size = file["size"].AsInt(-1);
        if (size < 0 || size > kLargestAsset) return Refuse(fmt::format("the size of {:?}", path));
        std::string sha256 = file["sha256"].AsString();
        if (!IsChecksum(sha256)) return Refuse(fmt::format("the sha256 of {:?}", path));
        manifest.assets.push_back({path, static_cast<std::size_t>(size), std::move(sha256)});
    }
    return manifest;
}

std::optional<Manifest> Manifest::Load(const std::string& path) {
    std::optional<std::string> text = ReadFile(path);
    return text ? Parse(std::move(*text)) : std::nullopt;
}

std::string Manifest::UrlOf(const Asset& asset) const {
    constexpr std::string_view kPlainSigns = "/-._~";
    std::string url = filesUrl.ends_with('/') ? filesUrl : filesUrl + '/';
    for (const char letter : asset.path) {
        const auto byte = static_cast<unsigned char>(letter);
        // Bytes from 0x80 up are escaped whatever the locale calls a letter: "é" in UTF-8 becomes
        // "%C3%A9", and a space becomes "%20". Slashes stay, as they part the folders.
        if ((byte < 0x80 && std::isalnum(byte)) || kPlainSigns.find(letter) != std::string_view::npos) {
            url += letter;
        } else {
            url += fmt::format("%{:02X}", byte);
        }
    }
    return url;
}

std::string Sha256(std::string_view contents) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(contents.data()), contents.size(), digest.data());
    // Two digits for each byte keep the leading zeros: 10 gives "0a", and 32 bytes give the 64
    // letters that IsChecksum asks for.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace platform
