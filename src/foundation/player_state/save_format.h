#pragma once

#include <string>
#include <string_view>

namespace zb {

class SaveData;

/// The text of the save file, without its byte-order mark.
struct SaveFormat {
    /// Compact JSON with every key, in the record's order.
    static std::string Write(SaveData& record);
    /// Sets the items that the text names and ignores unknown keys. An empty text or null sets nothing.
    /// Throws, with the record half filled, for anything that isn't an object with the right types.
    static void Read(std::string_view text, SaveData& record);
};

}  // namespace zb
