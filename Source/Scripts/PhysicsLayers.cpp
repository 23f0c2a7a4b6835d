#include "Scripts/PhysicsLayers.h"
