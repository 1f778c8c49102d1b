#pragma once
#include "state/GameSession.h"
#include <string>

#include "platform/Object.h"
#include "platform/Widgets.h"

namespace qb {

// The options window of the home screen: both volumes, the language window and the outside
// links, which open through the platform's services.
class OptionsScreen : public GameComponent {
public:
    QB_COMPONENT_AS(OptionsScreen, OptionManager)

    ObjRef LanguageWindow;
    Ref<Slider> BGMslider, SEslider;
    // Configuration: the maker's other games and the privacy policy.
    std::string MossgateAddress, PellucidAddress, PrivacyPolicyAddress;

    void awake() override;
    void start() override;

    void BGMOnValueChanged();
    void SEOnValueChanged();
    void OpenLanguage();
    void CloseLanguage();
    void OpenLinkMossgate();
    void OpenLinkPellucid();
    void OpenLinkPrivacyPolicy();

private:
    bool SetStart = false;   // the language window closes silently while the screen is built
    void open(const std::string& address);
};

}  // namespace qb
