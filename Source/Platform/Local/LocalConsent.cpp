/*
 * Keeps the consent answer under one preference key and reports each outcome through the host's
 * queue, so a completion runs when answers are delivered and not inside the call that asked.
 * ShowForm relies on already running in such an answer when it refuses directly.
 */
#include "Platform/Local/LocalConsent.h"

#include "Platform/Local/ServiceHost.h"
#include "Platform/Local/ServicePresenter.h"
#include "Platform/PreferenceStore.h"

namespace Cinder {

// The key's presence decides, not its value: a stored 0 still gives true.
bool LocalConsent::CanRequestAds() const {
    return store.HasKey(AnswerKey);
}

void LocalConsent::Reset() {
    store.DeleteKey(AnswerKey);
}

void LocalConsent::Update(const ConsentRequest& /*request*/, Completion onUpdated) {
    host.Post([onUpdated = std::move(onUpdated)] { onUpdated(std::nullopt); });
}

void LocalConsent::LoadAndShowFormIfRequired(Completion onDismissed) {
    host.Post([this, onDismissed = std::move(onDismissed)] {
        // Looked up when the answer runs, so a second request queued behind a form still open
        // finds the screen covered and gets error 1.
        if (CanRequestAds()) {
            onDismissed(std::nullopt);
        } else {
            ShowForm(onDismissed);
        }
    });
}

void LocalConsent::ShowForm(const Completion& onDismissed) {
    ServicePresenter* presenter = ServicePresenter::Find();
    if (presenter == nullptr || host.ScreenIsCovered) {
        onDismissed(ServiceError{1, "The screen is not free"});
        return;
    }
    host.ScreenIsCovered = true;
    presenter->ShowConsentForm([this, presenter, onDismissed](bool consents) {
        store.SetInt(AnswerKey, consents ? 1 : 0);
        host.ScreenIsCovered = false;
        host.Post([onDismissed] { onDismissed(std::nullopt); });
        presenter->HideConsentForm();
    });
}

}  // namespace Cinder
