/*
 * Reads a collection's folder and turns what is wrong with it into one kind of exception, whose
 * text gives the reason. Check reads the metadata first, since it gives the number of levels, and
 * then each level in turn until one is refused. ReadAs joins the two steps of a read, fetching the
 * text and parsing it, and puts the file's name before a parser's complaint.
 */
#include "gameplay/levels/collection_folder.h"

#include <fmt/core.h>

#include <vector>

#include "gameplay/levels/level_reader.h"
#include "platform/core/log.h"

namespace zb {
namespace {

namespace fs = std::filesystem;

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::invalid_argument(fmt::format(reason, std::forward<Args>(args)...));
}

/// Why a folder without metadata.json at its top is no collection. An archive packed from the collection's
/// folder, rather than from inside it, holds that folder alone.
[[noreturn]] void RefuseMissingMetaData(const Path& folder) {
    std::vector<fs::directory_entry> top;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) top.push_back(entry);
    if (top.empty()) Refuse("it holds no files");
    if (top.size() == 1 && top.front().is_directory() && exists(CollectionFolder::MetaDataPath(top.front())))
        Refuse("its files are in the folder \"{}\", not at the top",
               Log::Excerpt(top.front().path().filename().string()));
    Refuse("there is no metadata.json");
}

/// A file that can't be the part of a collection that it is named for, read as the game reads it.
std::string ReadPart(const Path& file) {
    try {
        if (auto text = Files::ReadText(file, LevelReader::MaxTextBytes)) return std::move(*text);
    } catch (const std::system_error& error) {
        // An error in the category of file errors becomes a refusal, while one of another category
        // goes on unchanged to the caller.
        if (error.code().category() != FileErrorCategory()) throw;
        Refuse("{}: {}", file.filename().string(), error.code().message());
    }
    Refuse("there is no {}", file.filename().string());
}

template <class Read>
auto ReadAs(const Path& file, Read read) {
    // Read outside the try block, so that a refusal from ReadPart doesn't get the file's name a
    // second time and a system_error keeps its type.
    const std::string text = ReadPart(file);
    try {
        return read(text);
    } catch (const std::exception& reason) {
        Refuse("{}: {}", file.filename().string(), reason.what());
    }
}

}  // namespace

Path CollectionFolder::MetaDataPath(const Path& folder) { return folder / "metadata.json"; }

Path CollectionFolder::LevelPath(const Path& folder, int levelNumber) {
    return folder / fmt::format("Level{0}.txt", levelNumber);
}

LevelCollectionMetaData CollectionFolder::ReadMetaData(const Path& folder) {
    // The entry itself is looked at, without following a link: one with a missing target goes on
    // to ReadAs instead of being reported as absent here.
    if (!exists(fs::symlink_status(MetaDataPath(folder)))) RefuseMissingMetaData(folder);
    auto metaData = ReadAs(MetaDataPath(folder), LevelReader::ReadMetaData);
    // Levels are numbered from 1: with a count of 10, both 0 and 11 are refused, and an empty list
    // passes.
    for (const int number : metaData.loopList)
        if (number < 1 || number > metaData.levelCount)
            Refuse("metadata.json: its loop list names level {}, and the levels are 1 to {}", number,
                   metaData.levelCount);
    return metaData;
}

LevelData CollectionFolder::ReadLevel(const Path& folder, int levelNumber, const ObjectData& catalogue) {
    return ReadAs(LevelPath(folder, levelNumber),
                  [&](std::string_view text) { return LevelReader::ReadLevel(text, catalogue); });
}

LevelCollectionMetaData CollectionFolder::Check(const Path& folder, const ObjectData& catalogue) {
    const LevelCollectionMetaData metaData = ReadMetaData(folder);
    for (int number = 1; number <= metaData.levelCount; ++number) ReadLevel(folder, number, catalogue);
    return metaData;
}

}  // namespace zb
