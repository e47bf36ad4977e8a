// Checks a remote configuration document before it is published, and previews what it does to a player.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "services/remote_config/authoring/ab_simulator.h"
#include "services/remote_config/authoring/experiment_validator.h"
#include "services/remote_config/authoring/override_rule_conflict_helper.h"
#include "services/remote_config/authoring/override_rule_validator.h"

namespace zb {
namespace {

// Also the exit code when the document can't be loaded at all.
constexpr int InvalidDocument = 1;
constexpr int WrongUsage = 2;

// Failures leave as exceptions, which Run prints after the file's name.
RemoteConfigData Load(const Path& file) {
    const auto text = Files::ReadText(file, RemoteConfigData::MaxDocumentBytes);
    if (!text) throw std::runtime_error("there is no such file");
    auto config = RemoteConfigData::Parse(*text);
    if (!config) throw std::runtime_error("the document is null");
    return std::move(*config);
}

/// Writes every finding to `report`. Warnings alone leave a document valid.
bool Validate(const RemoteConfigData& config, std::FILE* report) {
    bool valid = true;
    // The rules' validator reports through the log, so the log has to lead to `report` before the
    // first pass.
    Log::Redirect([report](LogLevel, std::string_view line) { fmt::print(report, "{}\n", line); });
    try {
        // A problem here is noted and not passed on, so that the override rules are still checked
        // and one run shows both kinds.
        ExperimentValidator::Validate(config.Experiments);
    } catch (const InvalidConfig& problem) {
        fmt::print(report, "{}\n", problem.what());
        valid = false;
    }

    // Once to list all of the rules' problems, and once more, quietly, for the verdict.
    OverrideRuleValidator::ValidateOverrides(config.Overrides, false);
    // Without this the second pass would print the same findings again. Only its exception
    // matters.
    Log::Redirect([](LogLevel, std::string_view) {});
    try {
        OverrideRuleValidator::ValidateOverrides(config.Overrides, true);
    } catch (const InvalidConfig&) {
        valid = false;
    }

    // Conflicts are printed but leave `valid` alone: a document with nothing but these still ends
    // as OK.
    for (const std::string& warning : OverrideRuleConflictHelper::FindWarnings(config.Overrides))
        fmt::print(report, "{}\n", warning);
    return valid;
}

bool Check(const Path& file) {
    const bool valid = Validate(Load(file), stdout);
    fmt::print("{}: {}\n", file.string(), valid ? "OK" : "invalid");
    return valid;
}

bool Preview(const Path& file, const std::string& key, const AbSimulator::Context& player) {
    const RemoteConfigData config = Load(file);
    // The findings go to standard error, which keeps standard output for the preview. An invalid
    // document is previewed all the same and shows only in the exit code.
    const bool valid = Validate(config, stderr);
    const TextList experiments = AbSimulator::GetEligibleExperimentNames(config, player);
    fmt::print("Eligible experiments: {}\n",
               experiments.empty() ? "none" : fmt::to_string(fmt::join(experiments, ", ")));
    // Four significant digits: a probability of 1/3 is printed as 0.3333.
    for (const auto& [value, probability] : AbSimulator::GetValueDistribution(config, key, player))
        fmt::print("{}: {:.4g}\n", value, probability);
    return valid;
}

// CLI11 takes an empty string as approval and any other text as the error to show.
std::string CheckSegment(const std::string& text) {
    return ParseUserSegment(text) ? "" : "expected Default, AdUser, BlendedUser or IAPUser";
}

int Run(int argc, char** argv) {
    // CheckSegment sees only what the user types, so this default must itself be a name that
    // ParseUserSegment knows.
    std::string file, key, segment = "Default";
    AbSimulator::Context player;

    CLI::App app("Checks and previews Zumbleroo's remote configuration documents.", "configtool");
    // Exactly one subcommand has to be given, which is why both can store their document in the
    // same `file`.
    app.require_subcommand(1);
    CLI::App& check = *app.add_subcommand("check", "List the document's problems and conflicting rules");
    CLI::App& preview =
        *app.add_subcommand("preview", "Show how likely a player is to get each value of a key");
    for (CLI::App* command : {&check, &preview})
        command->add_option("FILE", file, "The document")->required();
    preview.add_option("--key", key, "The controlled key")->required();
    preview.add_option("--country", player.Country, "The player's country code");
    preview.add_option("--segment", segment, "The player's segment")->check(CheckSegment);
    preview.add_option("--campaign", player.Campaign, "The campaign that brought the install");
    preview.add_flag("--new-user", player.IsNewUser, "The player is in the first session");

    try {
        app.parse(argc, argv);
        // Safe to dereference only because CheckSegment has already turned away unknown names
        // during parsing.
        player.Segment = *ParseUserSegment(segment);
        return (check.parsed() ? Check(file) : Preview(file, key, player)) ? 0 : InvalidDocument;
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well, with code 0. Every other parse error becomes 2,
        // whatever number CLI11 gives it, so that it can't be mistaken for an invalid document.
        return app.exit(error) == 0 ? 0 : WrongUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", file, error.what());
        return InvalidDocument;
    }
}

}  // namespace
}  // namespace zb

int main(int argc, char** argv) { return zb::Run(argc, argv); }
