/*
 * Decides whether ChangeStock has an effect on a storage.
 */
#pragma once

namespace Cinder {

enum class ResourceStorageState { Default = 0, Endless = 1 };

}  // namespace Cinder
