/*
 * Checks how services register, how delayed calls run and how work is handed to the main thread,
 * with a simulated engine whose frames pass only when a test runs them. Each test queues work or
 * loads a scene, runs frames and then compares what happened with the expected order. Logged
 * exceptions must be announced through the log fixture.
 */
#include <gmock/gmock.h>

#include <thread>

#include "foundation/registry/service_locator.h"
#include "foundation/routines/delayed_worker.h"
#include "foundation/routines/main_thread_dispatcher.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"

namespace zb {
namespace {

using testing::ElementsAre;
using Hosts = EngineTest;

class Referee final : public ServiceBehaviour {};

TEST_F(Hosts, ReloadedSceneRegistersItsServicesAnewAndASecondOneIsRefusedAndLeavesTheFirst) {
    Scenes::Register("Match", [] { SceneObject::Create("Referee").Add<Referee>(); });
    EXPECT_THAT([] { ServiceLocator::Get<Referee>(); },
                testing::ThrowsMessage<std::logic_error>("Service of type Referee is not registered."));
    // The second load would be refused as a duplicate if the first scene's Referee stayed
    // registered.
    for (int load = 0; load < 2; ++load) {
        Scenes::Load("Match");
        sim.RunFrames();
        EXPECT_EQ(&ServiceLocator::Get<Referee>().Object(), Scenes::FindObject("Referee"));
    }
    // The lookup goes by the exact type, so a registered Referee does not answer for its base
    // class.
    EXPECT_THROW(ServiceLocator::Get<ServiceBehaviour>(), std::logic_error);

    SceneObject& impostor = SceneObject::Create("Impostor");
    impostor.Add<Referee>();
    // The refusal is logged and not thrown out of Add, so the impostor object exists and can be
    // destroyed below.
    log.ExpectExceptions(1);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "Service of type Referee is already registered."));
    EXPECT_EQ(ServiceLocator::Get<Referee>().Object().Name(), "Referee");

    // The refused one goes without taking the registered one along.
    impostor.Destroy();
    sim.RunFrames();
    EXPECT_EQ(&ServiceLocator::Get<Referee>().Object(), Scenes::FindObject("Referee"));
    Scenes::FindObject("Referee")->Destroy();
    sim.RunFrames();
    EXPECT_EQ(ServiceLocator::Find<Referee>(), nullptr);
}

TEST_F(Hosts, DelayedActionsRunLaterAndOnlyThoseOfTheAppSurviveTheScene) {
    std::vector<std::string> ran;
    const auto note = [&](const char* name) { return [&ran, name] { ran.emplace_back(name); }; };
    DelayedWorker::CallAfter(0, note("next frame"), LifeType::Scene);
    DelayedWorker::CallAfter(1, note("scene"), LifeType::Scene);
    // Kill has no effect on an action with App lifetime: "app" is still expected below, while
    // "killed" is not.
    DelayedWorker::Kill(DelayedWorker::CallAfter(1, note("app"), LifeType::App));
    DelayedWorker::Kill(DelayedWorker::CallAtFrameEnd(note("killed")));
    DelayedWorker::CallAtFrameEnd(note("frame end"));
    EXPECT_TRUE(ran.empty());

    // This frame runs the zero delay and the frame-end action. The scene then changes before one
    // second is over, which drops "scene".
    sim.RunFrames();
    Scenes::Register("Next", [] {});
    Scenes::Load("Next");
    sim.RunSeconds(1.1);
    EXPECT_THAT(ran, ElementsAre("next frame", "frame end", "app"));
}

TEST_F(Hosts, DispatcherKeepsOrderAcrossThreadsAndResumesAfterAnException) {
    MainThreadDispatcher::Init();
    std::vector<int> ran;
    std::jthread([&] {
        MainThreadDispatcher::Run([&] {
            ran.push_back(1);
            MainThreadDispatcher::Run([&] { ran.push_back(3); });
        });
        MainThreadDispatcher::Run([] { throw std::runtime_error("broken"); });
        MainThreadDispatcher::Run([&] { ran.push_back(2); });
    }).join();

    // The throw ends the first frame's batch after 1. The 3 was queued while 1 ran, so it stands
    // behind 2, and the second frame yields 2, 3.
    log.ExpectExceptions(1);
    sim.RunFrames();
    EXPECT_THAT(ran, ElementsAre(1));
    sim.RunFrames();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace zb
