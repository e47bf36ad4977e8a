#pragma once

#include <cstdio>
#include <memory>
#include <string_view>

#include "platform/storage/files.h"

namespace zb {

/// Writes a file that is too large to hold in memory. Failures throw std::system_error.
class FileWriter {
public:
    /// Nothing may be at `path` yet, nor a link in place of a folder on the way to it within the writable
    /// folders.
    explicit FileWriter(Path path);

    void Write(std::string_view bytes);
    /// Only a file that was closed without an exception is complete.
    void Close();

private:
    [[noreturn]] void Fail(const char* operation) const;

    Path _path;
    std::unique_ptr<std::FILE, void (*)(std::FILE*)> _file;
};

}  // namespace zb
