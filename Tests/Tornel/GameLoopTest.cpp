/*
 * Runs whole games through the framework's bootstrap and checks what systems and screens are told,
 * in which order, and what they are given. A test builds its scene in the callback passed to
 * StartGame, steps frames, and compares the log that Talker systems write, or the counts of a
 * Counter. Systems, states and screens have to be added inside that callback, because start-up
 * collects and injects them. TakeCalls empties the log, so an expectation covers just what
 * happened since the one before.
 */
#include <gmock/gmock.h>

#include "AllocationCounter/AllocationCounter.h"
#include "Scripts/GameTest.h"
#include "Tornel/Installers/GameStateInstaller.h"
#include "Tornel/Installers/InjectionsInstaller.h"
#include "Tornel/UI/UIManager.h"

namespace Cinder::Tornel {
namespace {

using testing::ElementsAre;

// Ids for states that tests add beside Game. Some tests use one without adding it, to get the
// error for an unknown state.
constexpr auto menu = static_cast<GameStateID>(6);
constexpr auto overlay = static_cast<GameStateID>(7);

// Outside the scene, so that it outlives a restart of the game and can show the end of the old run
// next to the start of the new one. The fixture's constructor clears it for the next test.
std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

// The letter makes each instance a type of its own, which matters because systems are looked up by
// type and a second one of the same type stops the start-up.
template <char Name>
class Talker : public GameSystem {
public:
    void OnGameStart() override { Say("start"); }
    void OnInit() override { Say("init"); }
    void OnStateEnter() override { Say("enter"); }
    void OnUpdate() override { Say("update"); }
    void OnStateExit() override { Say("exit"); }
    void OnGameEnd() override { Say("end"); }

private:
    // The brackets matter: Name + " " would add a char to a pointer, not join two texts.
    static void Say(const std::string& what) { calls.push_back(Name + (" " + what)); }
};

// Overrides nothing itself, to show that overrides inherited from a base still count and that a
// system is found by its exact type.
class Heir : public Talker<'h'> {};

class Counter : public GameSystem {
public:
    void OnUpdate() override {
        ++Updates;
        Ticked.CallEvent(Updates);
    }
    void OnLateUpdate() override { ++LateUpdates; }
    void OnFixedUpdate() override { ++Steps; }

    EventsHandler<int> Ticked;
    int Updates = 0;
    int LateUpdates = 0;
    int Steps = 0;
};

// Fails in OnInit if armed before the start, and in OnUpdate if armed later.
class Thrower : public GameSystem {
public:
    void OnInit() override {
        if (Armed) throw std::runtime_error("planned");
    }
    void OnUpdate() override { OnInit(); }

    bool Armed = false;
};

class ShopScreen : public UIScreen {
public:
    void Subscribe() override { ++Subscriptions; }

    int Subscriptions = 0;
};

class MapScreen : public UIScreen {};

// Its pointers go from narrow to wide, MapScreen, UIScreen and Injectable, to show which of
// several fitting objects a field ends up with.
class ShopSystem : public GameSystemWithScreen<ShopScreen> {
public:
    using GameSystem::PlayerData;
    using GameSystemWithScreen::screen;

    UIScreen* AnyScreen = nullptr;
    MapScreen* Map = nullptr;
    Injectable* Anything = nullptr;

    template <class Visitor>
    void ListMembers(Visitor& member) {
        // This method hides the base's, so without the call `screen` would not be listed for
        // injection.
        GameSystemWithScreen::ListMembers(member);
        member("AnyScreen", AnyScreen);
        member("Map", Map);
        member("Anything", Anything);
    }
};

class GameLoopTest : public GameTest {
protected:
    GameLoopTest() { calls.clear(); }

    // Adding the component is not enough: the state must also be among the installer's `setupers`
    // before the start.
    GameStateComponent& AddState(GameStateID id) {
        auto& state = TheScene().Create("State").Add<GameStateComponent>();
        state.id = id;
        bootstrap->Object().Get<GameStateInstaller>().setupers.emplace_back(state);
        return state;
    }

    template <class T>
    static T& AddScreen(const std::vector<GameStateID>& opensWith = {}) {
        SceneObject& object = TheScene().Create("Screen");
        object.AddChild("Content");
        T& screen = object.Add<T>();
        screen.shouldOpenWithState = true;
        screen.statesToOpenWith = opensWith;
        return screen;
    }
};

TEST_F(GameLoopTest, StartsEverySystemInOrderAndUpdatesFromTheNextFrame) {
    StartGame([this] {
        AddSystem<Talker<'a'>>();
        AddSystem<Heir>();
    });
    // Each phase runs through all systems before the next phase begins, and no update happens
    // within the start itself.
    EXPECT_THAT(TakeCalls(), ElementsAre("a start", "h start", "a init", "h init", "a enter", "h enter"));
    EXPECT_EQ(application->SleepTimeout(), Platform::SleepTimeout::Never);

    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("a update", "h update"));

    const Heir& heir = Bootstrap::GetSystem<Heir>();
    EXPECT_TRUE(heir.Overrides(&IGameSystem::OnUpdate));
    EXPECT_FALSE(heir.Overrides(&IGameSystem::OnFixedUpdate));
    EXPECT_THROW(Bootstrap::GetSystem<Talker<'h'>>(), KeyNotFoundError);
}

TEST_F(GameLoopTest, TheLoopAndItsEventsAllocateNothing) {
    StartGame([this] { AddSystem<Counter>(); });
    auto& counter = Bootstrap::GetSystem<Counter>();
    int heard = 0;
    counter.Ticked.AddListener(&counter, [&heard](int) { ++heard; });
    counter.Ticked.AddListener(
        &counter, [&heard] { ++heard; }, 1000);
    // Frames run beforehand, so that what is allocated once at the beginning stays out of the
    // count.
    RunFrames(10);
    counter.Updates = counter.LateUpdates = counter.Steps = heard = 0;

    const AllocationCounter allocations;
    RunFrames(60);
    EXPECT_EQ(allocations.Count(), 0);
    // Proves that the loop was really at work: two listeners hear 60 ticks each, hence 120. The
    // extra brackets keep the macro from splitting the array at its commas.
    EXPECT_THAT((std::array{counter.Updates, counter.LateUpdates, counter.Steps, heard}), ElementsAre(60, 60, 60, 120));
}

TEST_F(GameLoopTest, AStateChangeMovesSystemsAndScreensAndInitialisesOnce) {
    StartGame([this] {
        AddSystem<Talker<'g'>>();
        // The qualified call names the object that the system goes on, here the new state's; the
        // unqualified one puts it with the Game state.
        Tornel::AddSystem<Talker<'m'>>(AddState(menu).Object());
        AddScreen<ShopScreen>({GameStateID::Game});
        AddScreen<MapScreen>({menu});
    });
    const SceneObject& shop = *UIManager::GetUIScreen<ShopScreen>().screen;
    const SceneObject& map = *UIManager::GetUIScreen<MapScreen>().screen;
    EXPECT_TRUE(shop.IsActive());
    EXPECT_FALSE(map.IsActive());
    TakeCalls();

    Bootstrap::ChangeGameState(menu);
    RunFrames(1);
    // A state's systems are initialised when it is first entered, not when the game starts.
    EXPECT_THAT(TakeCalls(), ElementsAre("g exit", "m init", "m enter", "m update"));
    EXPECT_FALSE(shop.IsActive());
    EXPECT_TRUE(map.IsActive());
    EXPECT_EQ(Bootstrap::GetLastGamestateID(), GameStateID::Game);

    // Changing to the current state leaves and enters it again, at once and without a second init.
    // An unknown id throws and leaves the current state in place.
    Bootstrap::ChangeGameState(menu);
    EXPECT_THAT(TakeCalls(), ElementsAre("m exit", "m enter"));
    EXPECT_THROW(Bootstrap::ChangeGameState(overlay), KeyNotFoundError);
    EXPECT_EQ(Bootstrap::GetCurrentGamestateID(), menu);
}

TEST_F(GameLoopTest, AStateJoinsOnlyTheOwnSystemsOfItsAdditionalStates) {
    StartGame([this] {
        AddSystem<Talker<'g'>>();
        GameStateComponent& game = gameState->Get<GameStateComponent>();
        GameStateComponent& joined = AddState(menu);
        Tornel::AddSystem<Talker<'m'>>(joined.Object());
        Tornel::AddSystem<Talker<'o'>>(AddState(overlay).Object());
        game.useAdditionalStates = joined.useAdditionalStates = true;
        game.additionalStatesInTheBegining = game.additionalStatesInTheEnd = {menu};
        // Must have no effect: Game joins the menu's own systems before and after its own, but not
        // what the menu itself joins, so no "o update" appears.
        joined.additionalStatesInTheEnd = {overlay};
    });
    TakeCalls();
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("m update", "g update", "m update"));
}

TEST_F(GameLoopTest, AFailingUpdateCostsTheLaterSystemsThatFrameOnly) {
    StartGame([this] {
        AddSystem<Thrower>();
        AddSystem<Counter>();
    });
    Bootstrap::GetSystem<Thrower>().Armed = true;
    RunFrames(1);
    Bootstrap::GetSystem<Thrower>().Armed = false;
    RunFrames(2);
    // The first frame stopped at the Thrower and was lost to the Counter; the two frames after it
    // count as usual.
    EXPECT_EQ(Bootstrap::GetSystem<Counter>().Updates, 2);
    expectedErrors = 1;
}

TEST_F(GameLoopTest, AFailingStartUpLeavesTheLoopStopped) {
    // In order: a system that throws in OnInit, a second system of one type, a system on a child
    // of the state's object, an empty installer entry, two states with one id, a first state that
    // does not exist, and a null among the items to inject.
    const std::function<void()> faults[] = {
        [this] { AddSystem<Thrower>().Armed = true; },
        [this] { AddSystem<Counter>(); },
        [this] { gameState->AddChild("Unclassed").Add<Heir>(); },
        [this] { bootstrap->installers.emplace_back(); },
        [this] { AddState(GameStateID::Game); },
        [this] { bootstrap->Object().Get<GameStateInstaller>().firstGameState = menu; },
        [this] { bootstrap->Object().Get<InjectionsInstaller>().itemsToInject = {nullptr}; },
    };
    for (const auto& fault : faults) {
        Ref<Counter> counter;
        StartGame([&] {
            counter = AddSystem<Counter>();
            fault();
        });
        RunFrames(3);
        EXPECT_EQ(counter->Updates + counter->Steps, 0);
        // Set before Restart, which compares it with the errors of this run and puts it back to 0
        // for the next fault. The scenes are cleared so that the restarted application does not
        // begin with the faulty one.
        expectedErrors = 1;
        settings.Scenes.clear();
        Restart();
    }
}

TEST_F(GameLoopTest, EachFieldGetsTheLastOfferedObjectThatItAccepts) {
    Ref<UIScreen> plain;
    Ref<Heir> inactive;
    StartGame([&] {
        AddScreen<ShopScreen>();
        AddScreen<MapScreen>();
        plain = AddScreen<UIScreen>({GameStateID::Game});
        AddSystem<ShopSystem>();
        inactive = AddSystem<Heir>();
        inactive->Object().SetActive(false);
    });
    const auto& system = Bootstrap::GetSystem<ShopSystem>();
    EXPECT_EQ(system.screen, &UIManager::GetUIScreen<ShopScreen>());
    EXPECT_EQ(system.screen->Subscriptions, 1);
    EXPECT_EQ(system.Map, &UIManager::GetUIScreen<MapScreen>());
    // Both screens fit this field, and the map was added later. The save is offered after the
    // screens, so the widest field, Anything, ends with it.
    EXPECT_EQ(system.AnyScreen, system.Map);
    EXPECT_EQ(system.Anything, &Saved());
    EXPECT_EQ(system.PlayerControlsData, &Controls());

    EXPECT_TRUE(plain->screen->IsActive());
    // A plain UIScreen opens with its state but is not registered under its type, which is also
    // why AnyScreen did not get it.
    EXPECT_FALSE(UIManager::ScreenExist<UIScreen>());
    EXPECT_THAT(calls, testing::Contains("h init"));
    // A system on an inactive object is still initialised, but nothing is injected into it.
    EXPECT_EQ(inactive->PlayerControlsData, nullptr);
}

TEST_F(GameLoopTest, ARestartedGameGetsNothingOfTheOldScene) {
    bool first = true;
    StartGame([&] {
        AddScreen<ShopScreen>();
        // The callback runs again for the restarted game, and this time leaves out the map.
        if (std::exchange(first, false)) AddScreen<MapScreen>();
        AddSystem<ShopSystem>();
        AddSystem<Heir>();
    });
    Saved().Wallet.AddMoney(50);
    Bootstrap::SaveGame();
    Saved().Wallet.AddMoney(7);
    TakeCalls();

    Bootstrap::GameRestart(0);
    RunFrames(2);
    // The old system is told of the end without an exit, and both frames pass before the new one
    // has its first update.
    EXPECT_THAT(TakeCalls(), ElementsAre("h end", "h start", "h init", "h enter"));
    const auto& system = Bootstrap::GetSystem<ShopSystem>();
    EXPECT_EQ(system.Map, nullptr);
    EXPECT_EQ(system.AnyScreen, system.screen);
    // 150 at the start plus the saved 50; the 7 added after the save are gone.
    EXPECT_EQ(system.PlayerData->Wallet.Money(), 200);
}

TEST_F(GameLoopTest, AScreenSwitchesItsElementsWhateverTheDesignersSwitchesSay) {
    Ref<SceneObject> hud;
    StartGame([&] {
        hud = TheScene().Create("Hud");
        auto& shop = AddScreen<ShopScreen>();
        shop.elementsToHideOnOpen = {hud};
        // The empty entry comes first, so the HUD returns only if nulls are skipped rather than
        // ending the loop.
        shop.elementsToShowOnHide = {nullptr, hud};
    });
    UIManager::OpenScreen(typeid(ShopScreen));
    EXPECT_FALSE(hud->IsActive());
    UIManager::CloseScreen(typeid(ShopScreen));
    EXPECT_TRUE(hud->IsActive());
    // Also shows that no screen registered by an earlier game is still known.
    EXPECT_THROW(UIManager::GetUIScreen<MapScreen>(), KeyNotFoundError);
}

}  // namespace
}  // namespace Cinder::Tornel
