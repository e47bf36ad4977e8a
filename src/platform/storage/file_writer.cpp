/*
 * Streams bytes into a newly created file through stdio and turns a failed call into a
 * std::system_error that carries its errno.
 */
#include "platform/storage/file_writer.h"

#include <fmt/core.h>

#include <cerrno>
#include <system_error>

namespace zb {

namespace {

const Path& Checked(const Path& path) {
    Files::RefuseLinkedFolders(path);
    return path;
}

}  // namespace

FileWriter::FileWriter(Path path)
    : _path(std::move(path)),
      _file(std::fopen(Checked(_path).c_str(), "wbxe"), [](std::FILE* file) { std::fclose(file); }) {
    if (!_file) Fail("create");
}

void FileWriter::Write(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), _file.get()) != bytes.size()) Fail("write");
}

void FileWriter::Close() {
    // Buffered bytes may reach the file only now, so a full disk can first show here. Releasing
    // the pointer keeps the deleter from closing it again.
    if (std::fclose(_file.release()) != 0) Fail("write");
}

void FileWriter::Fail(const char* operation) const {
    // Read first, since the formatting below may change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(),
                            fmt::format("Can't {} {}", operation, _path.string()));
}

}  // namespace zb
