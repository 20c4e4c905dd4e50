/*
 * Declares two empty base types, one plain and one a Component.
 */
#pragma once

#include "engine/scene/component.h"

class GBase {};
class GBaseMono : public Component {};
