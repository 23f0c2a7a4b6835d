#pragma once

#include "Platform/Application.h"

namespace Cinder {

class ServiceHost;

/// The services of the settings, with a local implementation in each place that they leave empty.
ServiceSet WithLocalServices(const ApplicationSettings& settings, ServiceHost& host, PreferenceStore& store,
                             const std::filesystem::path& eventFile);

}  // namespace Cinder
