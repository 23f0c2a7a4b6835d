#pragma once

#include <optional>
#include <typeinfo>
#include <vector>

#include "Engine/Core/AppStatic.h"
#include "Tornel/UI/UIScreen.h"

namespace Cinder::Tornel {

/// The registry of the screens. It starts before Bootstrap, offers the screens to injection, closes them all, and
/// from then on opens and closes them with the game states.
class UIManager final : public Component {
public:
    /// The registered screen whose class is exactly T; throws KeyNotFoundError when there is none.
    template <class T>
    static T& GetUIScreen() {
        return static_cast<T&>(GetUIScreen(typeid(T)));
    }

    template <class T>
    static bool ScreenExist() {
        return FindScreen(typeid(T)) != nullptr;
    }

    /// Both do nothing when no screen of that class is registered.
    static void OpenScreen(const std::type_info& type);
    static void CloseScreen(const std::type_info& type);

    static void CloseAllScreens();
    static void TryOpenScreenWithState(GameStateID id);
    static bool IsInitialized() { return uiScreensByType->has_value(); }

    void OnStart() override;
    void OnDestroy() override;

private:
    using Screens = std::vector<Ref<UIScreen>>;

    static UIScreen& GetUIScreen(const std::type_info& type);
    static UIScreen* FindScreen(const std::type_info& type);

    static inline AppStatic<std::optional<Screens>> uiScreensByType;  // one a class, without the plain screens
    static inline AppStatic<Screens> uiScreens;
};

}  // namespace Cinder::Tornel
