#include "foundation/player_state/save_format.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "foundation/player_state/save_data.h"
#include "foundation/utils/text_utils.h"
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

    static std::string Text(std::string& text) { return WriteJson(text); }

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

/// A null text, list or record counts as an empty one; a number or a flag can't be null.
struct Reader {
    static void Fill(bool& flag, const Json& json) { ReadJson(json, flag); }
    static void Fill(int& number, const Json& json) { ReadJson(json, number); }
    static void Fill(std::int64_t& number, const Json& json) { ReadJson(json, number); }
    static void Fill(std::optional<int>& number, const Json& json) { ReadJson(json, number); }
    static void Fill(std::string& text, const Json& json) {
        if (!json.is_null()) ReadJson(json, text);
    }

    static void Fill(GenericItemTutorialType& type, const Json& json) {
        int number = 0;
        ReadJson(json, number);
        type = GenericItemTutorialType{number};
    }

    /// The shortest form of the largest float lies just beyond it, so the range is clamped, not checked.
    static void Fill(float& number, const Json& json) {
        constexpr double Largest = std::numeric_limits<float>::max();
        number = static_cast<float>(std::clamp(json.get<double>(), -Largest, Largest));
    }

    template <class T>
    static void Fill(SaveItem<T>& item, const Json& json) {
        T value = item.Value();
        Fill(value, json);
        item.SetValue(value);
    }

    template <class T>
    static void Fill(std::vector<T>& list, const Json& json) {
        if (!json.is_null()) ExpectJson(json, Json::value_t::array);
        for (const Json& element : json) Fill(list.emplace_back(), element);
    }

    template <class Record>
    static void Fill(Record& record, const Json& json) {
        if (!json.is_null()) ExpectJson(json, Json::value_t::object);
        ForEachField(record, [&](const char* key, auto& value) {
            if (const auto found = json.find(key); found != json.end()) Fill(value, *found);
        });
    }
};

}  // namespace

std::string SaveFormat::Write(SaveData& record) { return Writer::Text(record); }

void SaveFormat::Read(std::string_view text, SaveData& record) {
    if (!IsBlank(text)) Reader::Fill(record, ParseJson(text));
}

}  // namespace zb
