/*
 * Declares the icon system and its per-zone record, which ties a zone to its icon and to the two
 * tweens now acting on it. The list of records is the state that the event handlers and the frame
 * update share.
 */
#pragma once

#include <optional>
#include <vector>
#include "Scripts/Components/ZoneIconUIComponent.h"
#include "Scripts/Optimization/ObjectsPull.h"
#include "Scripts/Screens/PointersUIScreen.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class Camera;

/// Shows which body a burning zone needs when one that may not put it out walks in.
class ZoneIconsLimitationSystem final : public Tornel::GameSystemWithScreen<PointersUIScreen> {
public:
    Template<ZoneIconUIComponent> iconTemplate;
    Sprite carZoneSprite;
    Sprite playerZoneSprite;

    void OnInit() override;
    void OnUpdate() override;

private:
    struct IconInfo {
        Ref<FireZone> Zone;
        Ref<Cinder::ZoneIconUIComponent> ZoneIconUIComponent;
        // On hiding, this tween's completion also removes the record from the list.
        Tween ColorTweener;
        Tween ScaleTweener;
    };

    void OnZoneEnter(const ZoneArgs& args);
    void OnZoneExit(const ZoneArgs& args);
    void OnControlChange(CurrentControl control);
    IconInfo* FindIcon(const FireZone* zone);
    void SetShown(IconInfo& icon, bool shown);

    Ref<Camera> camera;
    // Optional because the pool needs the screen's parent object and is built in OnInit.
    std::optional<ObjectsPull<ZoneIconUIComponent>> iconsPull;
    std::vector<IconInfo> icons;
};

}  // namespace Cinder
