/*
 * Runs the configuration tool as a separate process and compares its exit code and output. Each
 * run first writes a document to a temporary file and passes that file to the "check" or "preview"
 * command. Checking exits with 1 for an invalid document and 0 for a usable one, even if there are
 * warnings. Most comparisons cover the whole output, so an extra or missing line fails the test as
 * well.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/storage/folders.h"
#include "services/services_test.h"
#include "support/process.h"

namespace zb {
namespace {

using testing::HasSubstr;

class ConfigTool : public testing::Test {
protected:
    ProcessResult Run(const char* command, const std::string& document,
                      std::vector<std::string> arguments = {}) {
        Files::Replace(file, document);
        // Puts the program, the command and the file ahead of the options. The list is a copy, so
        // the tables in the tests stay as they are.
        arguments.insert(arguments.begin(), {"configtool", command, file});
        return Process(arguments).Wait();
    }

    // Has to be declared before the path below, which is built from it.
    TemporaryFolders folders;
    const std::string file = folders.Root() / "config.json";
};

TEST_F(ConfigTool, TheShippedDocumentIsClean) {
    const auto result =
        Run("check", Files::Read(Folders::BuiltInData() / "RemoteConfig/config.json").value());
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, file + ": OK\n");
}

TEST_F(ConfigTool, CheckNamesAnExperimentsFirstProblem) {
    // Left without its closing brace so that a case can add members to it or close it.
    const std::string x = R"({"name": "x", "variants": [{"ratio": 1}])";
    // Some cases turn on small differences. Participation is a fraction, so 50 is out of range.
    // The variant ratios 1 and -1 cancel to 0, with the null adding nothing. The segment "2" is
    // accepted, while "aduser" fails because the case of names matters.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"name": " "})", "Experiment name is required."},
        {x + "}, " + x + "}", "Duplicate experiment name: x"},
        {x + R"(, "participationPercentage": 50})", "x: participationPercentage must be between 0 and 1."},
        {R"({"name": "x"})", "x: at least one variant is required."},
        {R"({"name": "x", "variants": [{"ratio": 1}, null, {"ratio": -1}]})",
         "x: variant ratios must sum to > 0."},
        {x + R"(, "conditions": [null]})", "x: condition type is required."},
        {x + R"(, "conditions": [{"type": "Country"}]})", "x: unknown condition type Country"},
        {x + R"(, "conditions": [{"type": "campaign"}]})", "x: campaign condition needs prefixes."},
        {x + R"(, "conditions": [{"type": "segment", "segments": ["2", "aduser"]}]})",
         "x: unknown segment aduser"},
        {x + R"(, "conditions": [{"type": "notInAB", "abNames": []}]})", "x: notInAB needs abNames."},
        {R"({"name": "x", "variants": [{"variantId": 2, "ratio": 1, "values": {"bundles_enabled": "yes"}}]})",
         "x variant 2 [bundles_enabled]: expected bool, got 'yes'"},
    };
    for (const auto& [experiments, message] : cases) {
        const auto result = Run("check", R"({"experiments": [)" + experiments + "]}");
        EXPECT_EQ(result.exitCode, 1) << message;
        // Just the one message may appear before the verdict.
        EXPECT_EQ(result.output, fmt::format("{}\n{}: invalid\n", message, file));
    }
    // A document that is not JSON at all is refused too.
    EXPECT_EQ(Run("check", "{").exitCode, 1);
}

TEST_F(ConfigTool, CheckRefusesWhatTheGameRefuses) {
    // The documents come from a helper shared with the other service tests. These problems are
    // expected on the error stream, not in the normal output.
    for (const auto& [document, problem] : ConfigsPastTheBounds()) {
        const auto result = Run("check", document);
        EXPECT_EQ(result.exitCode, 1) << problem;
        EXPECT_THAT(result.errors, HasSubstr(problem));
    }
    // 256 experiments, each given its own text of 256 characters by padding the index with zeros.
    // A limit that is reached but not passed has to be accepted.
    const auto atTheBounds =
        ConfigWithExperiments(256, [](int index) { return fmt::format("{:0>256}", index); });
    EXPECT_EQ(Run("check", atTheBounds).output, file + ": OK\n");
}

TEST_F(ConfigTool, CheckListsEveryProblemOfTheRules) {
    // Unlike the experiments, the rules have all their problems reported in one run. " tr" repeats
    // "TR" once it is trimmed and its case ignored, and "1,5" is no number because of the comma.
    // "junk" draws no complaint beside "all".
    const auto result = Run("check", R"({"overrides": [null, {"segments": ["all", "junk"]},
        {"countries": ["TR", " tr", ""], "segments": ["aduser"], "values": {"inter_frequency": "1,5", "level_collection": " "}}]})");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, R"([RemoteConfig] overrides[0]: rule is null.
[RemoteConfig] overrides[1].countries: must contain at least one entry or 'all'.
[RemoteConfig] overrides[1]: values must not be empty.
[RemoteConfig] overrides[2].countries: duplicate entry 'tr'.
[RemoteConfig] overrides[2].countries: contains an empty entry.
[RemoteConfig] overrides[2].segments: unknown segment 'aduser'.
[RemoteConfig] overrides[2].values[inter_frequency]: expected float, got '1,5'
[RemoteConfig] overrides[2].values[level_collection]: value is empty
)" + file + ": invalid\n");
}

TEST_F(ConfigTool, ConflictsAndUnknownKeysAreOnlyWarnings) {
    // Two rules conflict if they are equally specific, can apply to the same player and give
    // different values. Rules 1 and 2 both apply to everyone; 3 and 4 meet in TR. Rules 4 and 5
    // overlap too but agree on "4", so no line is expected for them.
    const auto result = Run("check", R"({"overrides": [
        {"countries": ["all"], "segments": ["all"], "values": {"inter_frequency": "1", "typo": "1"}},
        {"countries": ["all"], "segments": ["all"], "values": {"inter_frequency": "2"}},
        {"countries": ["de", "tr", "FR"], "segments": ["all"], "values": {"inter_frequency": "3"}},
        {"countries": ["TR", "JP"], "segments": ["all"], "values": {"inter_frequency": "4"}},
        {"countries": ["all"], "segments": ["AdUser", "IAPUser"], "values": {"inter_frequency": "4"}}]})");
    // Counts rules from 1, whereas the messages about invalid rules count from 0.
    const auto conflict = [](int first, int second, const char* contexts) {
        return fmt::format(
            "Rules #{0} and #{1} set different values for 'inter_frequency' at the same specificity ({2}). "
            "Rule #{0} wins by precedence.\n",
            first, second, contexts);
    };
    EXPECT_EQ(result.exitCode, 0);
    // Rules 3 and 5 share 3 countries times 2 segments, 6 contexts, of which the first three are
    // printed.
    EXPECT_EQ(result.output, "[RemoteConfig] Unknown override value key ignored at runtime: typo\n" +
                                 conflict(1, 2, "US+Default") + conflict(3, 4, "TR+Default") +
                                 conflict(3, 5, "DE+AdUser, DE+IAPUser, TR+AdUser, ...") + file + ": OK\n");
}

TEST_F(ConfigTool, PreviewSharesThePlayersOutAmongTheValues) {
    // "fresh" needs both of its conditions. Its second variant sets no value, and its third has a
    // negative ratio that gets no share, so the first receives 3 / (3 + 2) = 0.6.
    const std::string document = R"({"defaults": {"level_collection": "C"},
        "overrides": [{"countries": ["TR"], "segments": ["IAPUser"], "values": {"level_collection": "R"}}],
        "experiments": [
            {"name": "fresh", "controlledKeys": ["level_collection"],
             "conditions": [{"type": "newUser"}, {"type": "campaign", "prefixes": ["spring"]}],
             "variants": [{"ratio": 3, "values": {"level_collection": "N"}}, {"ratio": 2}, {"ratio": -1}]},
            {"name": "half", "controlledKeys": ["level_collection"], "participationPercentage": 0.5,
             "variants": [{"ratio": 1, "values": {"level_collection": "B"}}, {"ratio": 1, "values": {"level_collection": "A"}}]}]})";
    // A new user without the campaign is left with "half": 0.5 stay at the default and the two
    // variants share the rest. With the campaign, "fresh" gives N to 0.6. The remaining 0.4 pass
    // on to "half", where 0.2 take the override R and A and B get 0.1 each. Equal shares are
    // listed by name.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--key", "level_collection", "--new-user"}, "half\nC: 0.5\nA: 0.25\nB: 0.25\n"},
        {{"--key", "level_collection", "--new-user", "--campaign", "Spring24", "--country", "tr", "--segment",
          "IAPUser"},
         "fresh, half\nN: 0.6\nR: 0.2\nA: 0.1\nB: 0.1\n"},
        {{"--key", "inter_enabled"}, "half\n(unset): 1\n"},
    };
    for (const auto& [arguments, output] : cases)
        EXPECT_EQ(Run("preview", document, arguments).output, "Eligible experiments: " + output);
    // An unknown segment is refused with the accepted names instead of being treated as one
    // without rules.
    EXPECT_THAT(Run("preview", document, {"--key", "k", "--segment", "Whale"}).errors,
                HasSubstr("expected Default"));
}

}  // namespace
}  // namespace zb
