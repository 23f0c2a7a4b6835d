#pragma once

namespace Cinder {

/// Adds what starts the outside services and then lives for the whole run: the ad manager with its views, the social
/// and analytics start-up, and the publisher layer. The first scene does so, once it has loaded the phrase table.
void BuildPersistentServices();

}  // namespace Cinder
