#pragma once

#include "core/Prelude.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/ProgressBar.h"

// Steps that several roads to a bundle have in common.
namespace lessons {

inline constexpr float kWholeBar = 100;

/// Does nothing when there is no bar, or no longer one.
void showPercent(Ref<ProgressBar> bar, float percent);

/// What the opening of a stored file gave, once it is done: empty when there is no such file. A file that is no bundle
/// is removed, since it would stand in the way of every later download.
std::shared_ptr<Bundle> takeStoredBundle(Bundle::Opening& opening);

/// Closes a bundle that turned out to be of no use, and removes it from storage or from the download cache, so that
/// the next launch fetches it anew.
void forgetBroken(const std::shared_ptr<Bundle>& bundle);

/// Starts loading the bundle's first scene in the background, in place of the open scenes. When it lists none, the
/// failure is told on `loading`, the bundle is forgotten and the handle is empty.
SceneLoad loadFirstScene(const std::shared_ptr<Bundle>& bundle, Ref<Node> loading);
/// Whether the scene of a load that is done has taken over. A failure is told on `loading`, and the bundle forgotten.
bool hasEntered(const SceneLoad& load, const std::shared_ptr<Bundle>& bundle, Ref<Node> loading);

/// Takes the `BundleManager` off its node, if there is one.
void dismissLauncher();

} // namespace lessons
