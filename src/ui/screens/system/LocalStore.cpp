/*
 * Settles a purchase by a yes-or-no question, whose answer becomes Purchased or Cancelled.
 */
#include "ui/screens/system/LocalStore.h"

#include "engine/device/NativeQuestion.h"
#include "engine/scene/Describe.h"
#include "engine/util/Format.h"

DESCRIBE(LocalStore, Component) {
    FIELD(m_Question);
}

void LocalStore::OnCreated() {
    // The pointer shares ownership with the component but points at its Store base.
    World::Current().Provide(std::shared_ptr<Store>(shared_from_this(), this));
}

void LocalStore::Purchase(Product product, Callback<void(Outcome)> onOutcome) {
    NativeQuestion& question = Service<NativeQuestion>();
    // Checked first because NativeQuestionView drops a question asked while another shows, and the
    // caller would then get no outcome.
    if (question.IsShowing()) {
        onOutcome(Outcome::Failed);
        return;
    }
    const auto report = [onOutcome](bool isYes) { onOutcome(isYes ? Outcome::Purchased : Outcome::Cancelled); };
    question.Ask(Format(m_Question, product.name, product.priceInYen), {this, report});
}
