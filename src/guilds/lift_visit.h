// The lift.
#pragma once

void runLift();
