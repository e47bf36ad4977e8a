/*
 * Checks which configuration the game runs on and which value a key then gets. A document comes
 * from the bundled file, the cache or a remote source and is parsed and activated as a whole; a
 * cached one that is older or can't be used gives way to the bundled one. A key is then looked up
 * in the player's experiment variant, the matching override rule, the document's defaults and last
 * the default built into the game. The fixture loads the shipped configuration before each of its
 * tests, and the log keeps growing through a test, so counts taken from it are running totals.
 */
#include "services/ab_testing/ab_definition.h"
#include "services/ab_testing/ab_helper.h"
#include "services/ab_testing/controlled_key_helper.h"
#include "services/remote_config/override_rule_resolver.h"
#include "services/services_test.h"

namespace zb {
namespace {

using RemoteConfig = ServicesTest;

TEST_F(RemoteConfig, TheCacheWinsUnlessItIsOlderOrUnusable) {
    // Read before a cache exists, so this is the bundled document's version, which the first two
    // rows are built around.
    const int shipped = RemoteConfigService::ActiveVersion();
    EXPECT_EQ(ControlledKeyHelper::GetString(ControlledKeys::LevelCollection), "prod-14");
    // An equal version is enough for the cache to win; one less is not. A blank file counts as no
    // cache and logs nothing. The version 4294967395 is 2^32 + 99 and would pass for 99 if it were
    // cut to 32 bits. The last row nests 100,000 arrays, which must end in an error and not in an
    // exhausted stack.
    const struct {
        std::string cache;
        ConfigSource source;
        int errors;
    } cases[] = {
        {fmt::format(R"({{"version": {}, "defaults": null, "later": 1}})", shipped), ConfigSource::Cached, 0},
        {fmt::format(R"({{"version": {}}})", shipped - 1), ConfigSource::Bundled, 0},
        {" \n", ConfigSource::Bundled, 0},
        {R"({"version": 99)", ConfigSource::Bundled, 1},
        {R"({"version": 4294967395})", ConfigSource::Bundled, 1},
        {R"({"version": 99, "overrides": [{"countries": "TR"}]})", ConfigSource::Bundled, 1},
        {R"({"deep": )" + std::string(100'000, '[') + std::string(100'000, ']') + R"(, "version": 99})",
         ConfigSource::Bundled, 1},
    };
    int errors = 0;
    for (const auto& test : cases) {
        // Shortened because the last row is over 200,000 characters long.
        SCOPED_TRACE(test.cache.substr(0, 60));
        // The path is spelled out here, which pins where the cache lives: were it read from
        // elsewhere, the first row would not come out as Cached.
        Files::Replace(Folders::PersistentData() / "config_v1" / "config.json", test.cache);
        RemoteConfigService::InitializeLocal();
        EXPECT_EQ(RemoteConfigService::ActiveSource(), test.source);
        // The log isn't cleared between rows, so each row adds its own errors to the total, which
        // ends at 4.
        EXPECT_EQ(log.Count(LogLevel::Error, "[RemoteConfig] Failed to deserialize config: "),
                  errors += test.errors);
    }

    // These carry version 99, which the document at the bounds below shows is new enough to win,
    // so it is the bound that turns them down.
    for (const auto& [document, problem] : ConfigsPastTheBounds()) {
        Files::Replace(RemoteConfigService::GetCachePath(), document);
        RemoteConfigService::InitializeLocal();
        EXPECT_EQ(RemoteConfigService::ActiveSource(), ConfigSource::Bundled) << problem;
        EXPECT_TRUE(log.Has(LogLevel::Error, problem)) << problem;
    }
    // At the bounds, a document is taken.
    Files::Replace(RemoteConfigService::GetCachePath(),
                   ConfigWithExperiments(256, [](int index) { return fmt::format("{:0>256}", index); }));
    // Exactly 256 experiments, each with a name padded to 256 bytes.
    RemoteConfigService::InitializeLocal();
    EXPECT_EQ(RemoteConfigService::ActiveSource(), ConfigSource::Cached);
    EXPECT_EQ(RemoteConfigService::GetExperiments().size(), 256);

    // A directory in the file's place makes a cache that exists but can't be read. Both calls are
    // found through their path argument, in std::filesystem.
    remove(RemoteConfigService::GetCachePath());
    create_directory(RemoteConfigService::GetCachePath());
    RemoteConfigService::InitializeLocal();
    EXPECT_EQ(RemoteConfigService::ActiveSource(), ConfigSource::Bundled);
}

TEST_F(RemoteConfig, TheCacheKeepsEveryFieldOfADocument) {
    const char* document = R"({"version": 3, "defaults": {"z": "1", "a": null, "nul\u0000": "2"},
        "overrides": [null, {"countries": ["TR"], "segments": ["all"], "values": {"k": "v"}}],
        "experiments": [{"name": "x", "controlledKeys": ["k"], "participationPercentage": 0.3,
            "variants": [{"variantId": 2, "ratio": 1.5, "values": {}}],
            "conditions": [{"type": "inAB", "prefixes": null, "segments": [], "abNames": ["y"], "countries": null}]}]})";
    // The document mixes nulls, empty lists, absent fields and a key with a zero byte in it, and
    // each must come back as it was. The fraction 0.3 must also be written as 0.3 and not with the
    // extra digits of a rounded number.
    RemoteConfigService::SaveToCache(RemoteConfigService::Deserialize(document));
    EXPECT_EQ(Files::Read(RemoteConfigService::GetCachePath()), ParseJson(document).dump(2));
}

TEST(OverrideRules, TheMostSpecificRuleWinsAndThenTheFirst) {
    const auto rules = RemoteConfigData::Parse(R"({"overrides": [
        {"countries": ["US", " ALL "], "values": {"k": "anybody"}},
        null,
        {"countries": [" tr ", "de"], "values": {"k": "country"}},
        {"segments": ["iapuser"], "values": {"k": "segment"}},
        {"countries": ["DE"], "segments": ["IAPUser", "AdUser"], "values": {"k": "both"}},
        {"countries": ["TR"], "segments": ["Default"], "values": {"other": "x"}},
        {"countries": ["", null], "values": {"k": "nobody"}}]})")
                           ->Overrides;
    using enum UserSegment;
    // Without a country only the "ALL" rule applies; the blank entry in the last rule matches
    // nobody. For TR and Default the rule naming both is the closest, but it lacks "k", so the
    // country rule answers. For DE and IAPUser the rule naming both beats the ones naming either.
    const std::tuple<const char*, UserSegment, const char*> cases[] = {
        {"", Default, "anybody"},   {"TR", Default, "country"}, {"TR", IAPUser, "country"},
        {"FR", IAPUser, "segment"}, {"DE", IAPUser, "both"},
    };
    for (const auto& [country, segment, value] : cases)
        EXPECT_EQ(OverrideRuleResolver::Resolve(rules, country, segment, "k").Value, value) << country;
    // Keys are compared with their case, unlike countries and segments, where " tr " and "iapuser"
    // match.
    EXPECT_FALSE(OverrideRuleResolver::Resolve(rules, "TR", Default, "K").HasValue());
    // Index 2 because the null rule keeps its place in the list. A rule without segments is shown
    // as "all".
    EXPECT_EQ(OverrideRuleResolver::ExpandPreview(*rules[2]), (TextList{"TR+all", "DE+all"}));
}

TEST_F(RemoteConfig, AKeyComesFromTheVariantThenTheRuleThenTheDefaults) {
    const auto frequency = [] { return ControlledKeyHelper::GetFloat(ControlledKeys::InterFrequency); };
    // An empty document leaves only the built-in defaults, hence "prod-13" here and "prod-14" from
    // the shipped one.
    Activate("{}");
    EXPECT_EQ(frequency(), 120);
    EXPECT_EQ(ControlledKeyHelper::GetString(ControlledKeys::LevelCollection), "prod-13");

    Activate(R"({"defaults": {"inter_frequency": "100", "inter_enabled": "false", "bundles_enabled": "true"},
        "overrides": [{"countries": ["TR"], "values": {"inter_frequency": "90", "bundles_enabled": null}}],
        "experiments": [{"name": "x", "controlledKeys": ["inter_frequency", "inter_enabled"],
            "variants": [{"ratio": 1, "values": {"inter_frequency": "60", "inter_enabled": ""}}]}]})");
    EXPECT_EQ(frequency(), 100);
    // Takes effect at the next lookup, without activating the document again.
    SaveData::SetCountry("TR");
    EXPECT_EQ(frequency(), 90);
    // Until this runs the player is in no experiment. With a single variant the draw has one
    // possible outcome.
    ABHelper::EvaluateEligibleABs();
    EXPECT_EQ(frequency(), 60);
    EXPECT_TRUE(ControlledKeyHelper::GetBool(ControlledKeys::BundlesEnabled))
        << "a null passes to the next source";
    // Had the empty text been passed over like a null, the "false" in the defaults would have come
    // out.
    EXPECT_TRUE(ControlledKeyHelper::GetBool(ControlledKeys::InterEnabled)) << "an empty text hides it";
}

TEST_F(RemoteConfig, AMalformedValueGivesTheBuiltInDefaultWithAWarning) {
    EXPECT_TRUE(ControlledKeyHelper::TryParseBool(" TRUE ", false, "k"));
    EXPECT_EQ(ControlledKeyHelper::TryParseFloat(" +1.5e1 ", 120, "k"), 15);
    EXPECT_EQ(ControlledKeyHelper::TryParseInt("-7", 3, "k"), -7);
    // Blank text counts as unset: it gives the default and, as the count below shows, no warning.
    EXPECT_EQ(ControlledKeyHelper::TryParseInt("  ", 3, "k"), 3);
    EXPECT_EQ(log.Count(LogLevel::Warning, "[ControlledKeys]"), 0);

    // A decimal comma, a value that is no number, one beyond a float's range (about 3.4e38) and a
    // doubled sign.
    for (const char* raw : {"1,5", "nan", "1e99", "+-1"})
        EXPECT_EQ(ControlledKeyHelper::TryParseFloat(raw, 120, "k"), 120);
    EXPECT_EQ(ControlledKeyHelper::TryParseInt("1.0", 3, "k"), 3);
    // The true is the default passed in, not a reading of "yes"; the warning checked below tells
    // the two apart.
    EXPECT_TRUE(ControlledKeyHelper::TryParseBool("yes", true, "k"));
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "[ControlledKeys] Failed to parse float for 'k': '1,5'. Using default 120."));
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "[ControlledKeys] Failed to parse bool for 'k': 'yes'. Using default True."));
}

}  // namespace
}  // namespace zb
