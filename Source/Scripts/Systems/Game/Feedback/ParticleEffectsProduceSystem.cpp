#include "Scripts/Systems/Game/Feedback/ParticleEffectsProduceSystem.h"
