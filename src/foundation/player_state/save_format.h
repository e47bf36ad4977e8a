#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/files.h"

namespace zb {

class SaveData;

/// The text of the save file, without its byte-order mark.
struct SaveFormat {
    /// No text of ours comes near it; one that did would be copied into every event that carries it. Texts
    /// from outside are bounded well below it where they come in.
    static constexpr std::size_t MaxTextBytes = 1024;
    /// The record is a few kilobytes; a file far beyond that is not one that we wrote.
    static constexpr std::size_t MaxFileBytes = MiB;

    /// Whether a text is read back exactly as it was stored.
    static bool KeepsWhole(std::string_view text);

    /// Compact JSON with every key, in the record's order. A text longer than MaxTextBytes is written empty.
    /// Throws a std::system_error rather than give a text longer than MaxFileBytes, which the reader would
    /// refuse whole.
    static std::string Write(SaveData& record);
    /// Sets the items that the text names, ignores unknown keys and returns those that it dropped, whose
    /// value was of the wrong type or out of range: "coins", "purchases.purchases[2].price". An empty text
    /// or null sets nothing. Throws, with the record untouched, for anything that isn't a JSON object.
    static std::vector<std::string> Read(std::string_view text, SaveData& record);
};

}  // namespace zb
