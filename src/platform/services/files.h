// Finds resources by name, and reads and writes whole files.
//
// Every resource lives under a folder "res", and a name may spell that folder out or not:
// "sound/click.mp3" and "res/sound/click.mp3" are the same. Downloaded resources, in "Resources/res" under
// the writable path, win over the packaged ones.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Files {
public:
    Files(std::string packagedRoot, std::string writablePath);

    // Both end in a slash. The writable folder is made when the first file is written to it.
    const std::string& PackagedRoot() const { return packagedRoot_; }
    const std::string& WritablePath() const { return writablePath_; }

    // The path of a resource, or an empty text when there is none. Answers are remembered.
    std::string Resolve(std::string_view name);
    // As Resolve, for a resource that has to be there: one that is not is reported.
    std::string Require(std::string_view name);
    // Makes Resolve look again, once downloads have arrived.
    void ForgetResolved() { resolved_.clear(); }

    // Logs a resource or widget that was asked for and not found, once.
    void ReportMissing(std::string_view name);
    const std::vector<std::string>& Missing() const { return missing_; }

private:
    std::string Search(std::string_view name) const;

    std::string packagedRoot_;
    std::string writablePath_;
    std::map<std::string, std::string, std::less<>> resolved_;
    std::vector<std::string> missing_;
};

// Whether `name`, put behind a folder's path, names something inside that folder.
bool StaysInsideFolder(std::string_view name);

std::optional<std::string> ReadFile(const std::string& path);
// Makes the folders on the way. Whatever happens, the file holds either its old or its new contents, though a
// kill may leave a draft beside it.
bool WriteFileAtomically(const std::string& path, std::string_view contents);
// Whether a file of this name is such a draft.
bool IsDraft(std::string_view fileName);

}  // namespace platform
