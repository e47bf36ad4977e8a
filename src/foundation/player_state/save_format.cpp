#include "foundation/player_state/save_format.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "foundation/player_state/save_data.h"
#include "foundation/utils/text_utils.h"
#include "platform/core/utf8.h"
#include "platform/storage/json.h"

namespace zb {
namespace {

// Each record's keys, in the order of the file. Both directions go through these.

void ForEachField(SaveData& record, auto visit) { record.ForEachItem(visit); }

void ForEachField(TutorialProgressData& progress, auto visit) {
    visit("tutorialIntroDone", progress.tutorialIntroDone);
    visit("tutorialBlockerDone", progress.tutorialBlockerDone);
    visit("tutorialWormholeDone", progress.tutorialWormholeDone);
    visit("genericItemTutorialsDone", progress.genericItemTutorialsDone);
    visit("tutorialStagedLevelDone", progress.tutorialStagedLevelDone);
    visit("tutorialHorizontalTableDone", progress.tutorialHorizontalTableDone);
    visit("tutorialVerticalTableDone", progress.tutorialVerticalTableDone);
    visit("tutorialRotatingTableDone", progress.tutorialRotatingTableDone);
    visit("tutorialPrelevelStreakDone", progress.tutorialPrelevelStreakDone);
    visit("tutorialPrelevelBoosterRocketDone", progress.tutorialPrelevelBoosterRocketDone);
}

void ForEachField(PersistedABEntries& entries, auto visit) { visit("data", entries.data); }

void ForEachField(PersistedABEntry& entry, auto visit) {
    visit("key", entry.key);
    visit("participationDraw", entry.participationDraw);
    visit("variantId", entry.variantId);
}

void ForEachField(PersistedPurchases& record, auto visit) { visit("purchases", record.purchases); }

void ForEachField(PersistedPurchaseItem& item, auto visit) {
    visit("productId", item.productId);
    visit("price", item.price);
    visit("currency", item.currency);
    visit("transactionId", item.transactionId);
}

/// Our own, because the JSON library would widen a float and write 4.99 as 4.989999771118164.
struct Writer {
    static std::string Text(bool flag) { return flag ? "true" : "false"; }
    static std::string Text(int number) { return std::to_string(number); }
    static std::string Text(std::int64_t number) { return std::to_string(number); }
    static std::string Text(GenericItemTutorialType type) { return Text(static_cast<int>(type)); }
    static std::string Text(std::optional<int>& number) { return number ? Text(*number) : "null"; }

    static std::string Text(float number) {
        const std::string text = fmt::format("{}", std::isfinite(number) ? number : 0.0f);
        return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
    }

    /// A text that the reader would refuse is written as the default that it would take, so that no launch
    /// finds it again and sets the file aside once more.
    static std::string Text(std::string& text) {
        return text.size() > SaveFormat::MaxTextBytes ? R"("")" : WriteJson(text);
    }

    template <class T>
    static std::string Text(SaveItem<T>& item) {
        return Text(item.InPlace());
    }

    template <class T>
    static std::string Text(std::vector<T>& list) {
        std::string elements;
        for (T& element : list) elements += (elements.empty() ? "" : ",") + Text(element);
        return "[" + elements + "]";
    }

    template <class Record>
    static std::string Text(Record& record) {
        std::string fields;
        ForEachField(record, [&](std::string_view key, auto& value) {
            fields += fmt::format("{}\"{}\":{}", fields.empty() ? "" : ",", key, Text(value));
        });
        return "{" + fields + "}";
    }
};

/// Fills a record over its defaults, value by value. A value of the wrong type or out of its type's range
/// leaves its field as it was and is named in `dropped`; a list loses only the elements that it can't read.
/// A null text, list or record counts as an empty one; a number or a flag can't be null.
struct Reader {
    std::vector<std::string>& dropped;

    // Each of these throws before it changes anything.
    static void Read(bool& flag, const Json& json) { ReadJson(json, flag); }
    static void Read(int& number, const Json& json) { ReadJson(json, number); }
    static void Read(std::int64_t& number, const Json& json) { ReadJson(json, number); }
    static void Read(std::optional<int>& number, const Json& json) { ReadJson(json, number); }
    static void Read(float& number, const Json& json) { ReadJson(json, number); }

    static void Read(std::string& text, const Json& json) {
        if (json.is_null()) return;
        ExpectJson(json, Json::value_t::string);
        if (json.get_ref<const std::string&>().size() > SaveFormat::MaxTextBytes)
            throw std::invalid_argument("the text is too long");
        ReadJson(json, text);
    }

    static void Read(GenericItemTutorialType& type, const Json& json) {
        int number = 0;
        ReadJson(json, number);
        if (number < static_cast<int>(GenericItemTutorialType::None) ||
            number > static_cast<int>(GenericItemTutorialType::Tnt))
            throw std::invalid_argument("no such card");
        type = GenericItemTutorialType{number};
    }

    template <class T>
    void Read(SaveItem<T>& item, const Json& json, const std::string& name) {
        T value = item.Value();
        Read(value, json, name);
        item.SetValue(value);
    }

    template <class T>
    void Read(std::vector<T>& list, const Json& json, const std::string& name) {
        if (json.is_null()) return;
        ExpectJson(json, Json::value_t::array);
        for (std::size_t index = 0; index < json.size(); ++index)
            if (!Fill(list.emplace_back(), json[index], fmt::format("{}[{}]", name, index))) list.pop_back();
    }

    template <class Record>
    void Read(Record& record, const Json& json, const std::string& name) {
        if (json.is_null()) return;
        ExpectJson(json, Json::value_t::object);
        ForEachField(record, [&](const char* key, auto& value) {
            if (const auto found = json.find(key); found != json.end())
                Fill(value, *found, name.empty() ? key : name + "." + key);
        });
    }

    template <class T>
    void Read(T& value, const Json& json, const std::string&) requires requires {
        Read(value, json);
    }
    { Read(value, json); }

    /// False if the value was dropped.
    template <class T>
    bool Fill(T& value, const Json& json, const std::string& name) {
        try {
            Read(value, json, name);
            return true;
        } catch (const std::exception&) {
            dropped.push_back(name);
            return false;
        }
    }
};

}  // namespace

bool SaveFormat::KeepsWhole(std::string_view text) {
    return text.size() <= MaxTextBytes && Utf8::IsValid(text);
}

std::string SaveFormat::Write(SaveData& record) {
    std::string text = Writer::Text(record);
    if (text.size() > MaxFileBytes)
        throw std::system_error(
            std::make_error_code(std::errc::file_too_large),
            fmt::format("the record has grown to {} bytes, more than a save file can hold", text.size()));
    return text;
}

std::vector<std::string> SaveFormat::Read(std::string_view text, SaveData& record) {
    std::vector<std::string> dropped;
    if (IsBlank(text)) return dropped;
    // Not through Fill: a text that isn't an object throws before the record is touched.
    Reader{dropped}.Read(record, ParseJson(text), "");
    return dropped;
}

}  // namespace zb
