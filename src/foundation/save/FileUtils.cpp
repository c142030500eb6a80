/*
 * Wraps file access so that the usual failures come back as `false` or an empty optional instead
 * of an exception. Text and bytes share one path through `LoadText` and `SaveText`, opened in
 * binary mode so that line ends stay as they are.
 */
#include "foundation/save/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fm::RoUtils {

namespace fs = std::filesystem;

std::string FileUtils::GetFullPath(const std::string& path) {
    // Works on the text of the path, so the file need not exist and links are not followed:
    // "saves/../a.txt" ends in "/a.txt" under the working directory.
    std::error_code error;
    return fs::absolute(path, error).lexically_normal().generic_string();
}

std::optional<std::string> FileUtils::LoadText(const std::string& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // On some platforms a folder can be opened as a stream, hence the second test. An empty file
    // passes and gives an empty string, not `nullopt`.
    if (!file || !fs::is_regular_file(path, error)) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::optional<List<std::uint8_t>> FileUtils::LoadBytes(const std::string& path) {
    const std::optional<std::string> text = LoadText(path);
    if (!text) return std::nullopt;
    return List<std::uint8_t>(text->begin(), text->end());
}

bool FileUtils::SaveText(const std::string& path, std::string_view text) {
    // The result is not needed: if the folder can't be made, opening the file fails and the return
    // value shows it.
    CreateFolder(fs::path(GetFullPath(path)).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushes before the state is read, because a write error found only when the stream closes
    // would go unreported.
    return static_cast<bool>(file << text << std::flush);
}

bool FileUtils::SaveBytes(const std::string& path, const List<std::uint8_t>& bytes) {
    return SaveText(path, std::string(bytes.begin(), bytes.end()));
}

bool FileUtils::CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

bool FileUtils::ClearFolder(const std::string& path) {
    // A folder that does not exist counts as deleted, so this also creates a new one.
    return DeleteFolder(path) && CreateFolder(path);
}

bool FileUtils::DeleteFolder(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

bool FileUtils::CopyFolder(const std::string& from, const std::string& to) {
    std::error_code error;
    // Merges into the target: files of the same name are replaced, others there stay.
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    return !error;
}

bool FileUtils::MoveFolder(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    // A rename can't cross file systems, so then the folder is copied, and the source is deleted
    // only after the copy succeeded.
    return !error || (error == std::errc::cross_device_link && CopyFolder(from, to) && DeleteFolder(from));
}

List<std::string> FileUtils::GetFiles(const std::string& folder, std::string_view extension) {
    List<std::string> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error)) {
        // Compares the end of the whole path, so pass the dot as well: "txt" would also match
        // "notes.mytxt".
        if (entry.is_regular_file() && entry.path().native().ends_with(extension)) files.push_back(entry.path());
    }
    // The order in which a folder is walked is unspecified; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace fm::RoUtils
