// The items subsystem's answers to the world's questions.
#include "world/item_services.h"

#include "items/carried_weight.h"
#include "items/object_buffer.h"

const ItemServices itemServices = {computeCarriedWeight, objectBuffer, sizeof objectBuffer};
