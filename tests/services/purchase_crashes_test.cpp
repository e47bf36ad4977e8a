#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/storage/folders.h"
#include "platform/store/sandbox_ledger.h"
#include "support/killed_launch.h"

namespace zb {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int StartCoins = 1000;
constexpr int PaidCoins = 1000;
const std::string ProductId = "vusk.bramblebop.coin1";

/// From the menu, one coin pack bought in the shop. Counting starts at the state line.
const std::string Purchase =
    "wait 5\n state\n tap ShopTab\n wait 0.6\n tap BuyCoin1\n wait 1\n tap Confirm purchase\n wait 2\n";
/// Long enough for the store to deliver again what was never confirmed.
const std::string Relaunch = "wait 3\n";

/// The real game, killed right after one of its file operations, then launched again over the same folders.
class PurchaseCrashes : public testing::Test {
protected:
    struct Run {
        int exitCode;
        std::string log;
    };

    Run Launch(const std::string& script, int killAfter, bool fromState, const Path& trace = {}) const {
        const ProcessResult result = KilledLaunch(folders->Root(), script, killAfter, fromState, trace);
        return {result.exitCode, result.errors};
    }

    /// The operations of one launch that is not killed, one a line, up to the store's record of the
    /// confirmation, after which nothing more can happen to the order.
    std::vector<std::string> OperationsThroughTheConfirmation(const std::string& script,
                                                              bool fromState) const {
        const Path trace = folders->Root() / "operations.txt";
        const Run run = Launch(script, 0, fromState, trace);
        EXPECT_EQ(run.exitCode, 0) << run.log;
        std::vector<std::string> operations = TracedOperations(trace);

        const auto confirmation =
            std::ranges::find_if(operations.rbegin(), operations.rend(), [](auto& line) {
                return line.find(" rename ") != std::string::npos && line.ends_with("/store.json");
            });
        EXPECT_NE(confirmation, operations.rend()) << "the store never wrote its orders";
        // With the sync of its folder.
        const auto end =
            confirmation == operations.rbegin() ? operations.end() : std::next(confirmation.base());
        operations.erase(end, operations.end());
        return operations;
    }

    /// Launches twice more, as the player would, and checks that the order was either never paid or is the
    /// player's exactly once.
    void ExpectPaidExactlyOnceAfterRelaunches() const {
        std::vector<int> coins;
        for (int relaunch = 0; relaunch < 2; ++relaunch) {
            const Run run = Launch(Relaunch, 0, false);
            ASSERT_EQ(run.exitCode, 0) << run.log;
            coins.push_back(Saved().at("coins"));
        }
        const auto orders = SandboxLedger::Read();
        ASSERT_LE(orders.size(), 1u);
        if (orders.empty()) {
            EXPECT_THAT(coins, ElementsAre(StartCoins, StartCoins));
            EXPECT_THAT(RecordedOrders(), IsEmpty());
            return;
        }
        EXPECT_TRUE(orders.front().isConfirmed);
        EXPECT_THAT(coins, ElementsAre(StartCoins + PaidCoins, StartCoins + PaidCoins));
        EXPECT_THAT(RecordedOrders(), ElementsAre(ProductId + " " + orders.front().order.transactionId));
    }

    /// Launches `script` once to list its file operations, then once killed after each of them in turn, each
    /// over fresh folders that `given` sets up. After each, the order was paid exactly once or not at all,
    /// and the store still holds every order that it held before the launch.
    void ExpectAKillAfterAnyOperationLeavesItPaidOnce(const std::string& script, bool fromState,
                                                      const std::function<void()>& given) {
        folders.emplace();
        given();
        const auto operations = OperationsThroughTheConfirmation(script, fromState);
        ASSERT_EQ(SandboxLedger::Read().size(), 1u);

        for (int killAfter = 1; killAfter <= std::ssize(operations); killAfter += KillStride) {
            SCOPED_TRACE("killed after " + operations[killAfter - 1]);
            folders.emplace();
            given();
            const std::size_t ordersBefore = SandboxLedger::Read().size();
            const Run killed = Launch(script, killAfter, fromState);
            EXPECT_THAT(killed.exitCode, AnyOf(KilledExitCode, 0)) << killed.log;
            ExpectPaidExactlyOnceAfterRelaunches();
            ASSERT_GE(SandboxLedger::Read().size(), ordersBefore);
        }
    }

    static void GivenPlayer() {
        Files::Replace(Folders::PersistentData() / "save.json",
                       fmt::format(R"({{"session_id":3,"level":5,"coins":{}}})", StartCoins));
    }

    static nlohmann::json Saved() {
        return nlohmann::json::parse(Files::ReadText(Folders::PersistentData() / "save.json").value_or("{}"));
    }

    /// Each entry of the purchase record as its product and its order.
    static std::vector<std::string> RecordedOrders() {
        std::vector<std::string> entries;
        const nlohmann::json saved = Saved();
        for (const auto& entry : saved.at("purchases").at("purchases"))
            entries.push_back(entry.value("productId", "") + " " + entry.value("transactionId", ""));
        return entries;
    }

    /// With the store's orders out of its reach, as an unreadable ledger leaves them, so that it can't say
    /// what the player owns.
    Run LaunchWithTheStoreUnableToAnswer() const {
        const Path ledger = Folders::StandInState() / "store.json", away = Path(ledger) += ".away";
        std::filesystem::rename(ledger, away);
        std::filesystem::create_directory(ledger);
        const Run run = Launch(Relaunch, 0, false);
        std::filesystem::remove(ledger);
        std::filesystem::rename(away, ledger);
        return run;
    }

    /// A fresh set for every launch and the ones after it.
    std::optional<TemporaryFolders> folders;
};

TEST_F(PurchaseCrashes, AKillAfterAnyFileOperationOfAPurchaseLeavesItPaidExactlyOnceOrNotAtAll) {
    ExpectAKillAfterAnyOperationLeavesItPaidOnce(Purchase, true, GivenPlayer);
}

TEST_F(PurchaseCrashes, AKillAfterAnyFileOperationOfARedeliveryLeavesTheOrderPaidExactlyOnce) {
    ExpectAKillAfterAnyOperationLeavesItPaidOnce(Relaunch, false, [] {
        GivenPlayer();
        SandboxLedger::AddPaid({"paid-before-a-crash", {ProductId}});
    });
}

TEST_F(PurchaseCrashes, NoAdsMissingFromTheSaveComesBackAtTheFirstLaunchWhoseStoreAnswers) {
    // An empty save reads as a new record, which lacks it; a kill anywhere in that launch, and then a
    // launch whose store can't answer, must not lose it.
    const auto given = [] {
        const Order order{"bought-long-ago", {"vusk.bramblebop.noads"}};
        SandboxLedger::AddPaid(order);
        SandboxLedger::Confirm(order);
        Files::Replace(Folders::PersistentData() / "save.json", "");
    };
    folders.emplace();
    given();
    const Path trace = folders->Root() / "operations.txt";
    ASSERT_EQ(Launch(Relaunch, 0, false, trace).exitCode, 0);
    const int operations = std::ranges::count(std::istreambuf_iterator<char>(std::ifstream(trace).rdbuf()),
                                              std::istreambuf_iterator<char>(), '\n');
    ASSERT_GT(operations, 0);
    EXPECT_TRUE(Saved().at("has_no_ads"));

    for (int killAfter = 1; killAfter <= operations; killAfter += KillStride) {
        SCOPED_TRACE(fmt::format("killed after operation {}", killAfter));
        folders.emplace();
        given();
        EXPECT_THAT(Launch(Relaunch, killAfter, false).exitCode, AnyOf(KilledExitCode, 0));
        const Run unanswered = LaunchWithTheStoreUnableToAnswer();
        ASSERT_EQ(unanswered.exitCode, 0) << unanswered.log;
        const Run answered = Launch(Relaunch, 0, false);
        ASSERT_EQ(answered.exitCode, 0) << answered.log;
        EXPECT_TRUE(Saved().at("has_no_ads"));
    }
}

}  // namespace
}  // namespace zb
