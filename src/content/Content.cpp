/*
 * Fills a World with the shared fields, art, sounds, templates, boards and scenes, in that order.
 * It has to run before the first scene is loaded, as a scene is loaded by its registered name.
 */
#include "content/Content.h"

#include "content/art/Art.h"
#include "content/audio/Audio.h"
#include "content/battle/BattleParts.h"
#include "content/boards/Boards.h"
#include "content/home/HomeScene.h"
#include "content/title/TitleScene.h"
#include "drops/DropsFields.h"
#include "enemies/EnemiesFields.h"
#include "flow/FlowFields.h"
#include "heroes/HeroesFields.h"
#include "platform/World.h"
#include "progression/ProgressionFields.h"
#include "services/ServicesFields.h"
#include "stages/StagesFields.h"
#include "state/PublishedFields.h"

namespace qb::content {

void registerContent(World& w) {
    registerPublishedFields();
    registerFlowFields();
    registerStagesFields();
    registerHeroesFields();
    registerDropsFields();
    registerEnemiesFields();
    registerProgressionFields();
    registerServicesFields();
    // This does nothing when the bank already holds a sprite, so no sprite may be added to it
    // earlier.
    art::registerAllArt(w.sprites());
    audio::registerAudio(w.sound());
    registerHeroTemplates(w);
    registerEnemyTemplates(w);
    registerDropTemplates(w);
    registerBoards(w);
    registerTitleScene(w);
    registerHomeScene(w);
    registerTutorialTemplate(w);
    registerBattleScene(w);
}

}  // namespace qb::content
