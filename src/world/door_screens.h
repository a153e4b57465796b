// The locked door's menu and messages, and the door memory of the last
// twenty doors opened.
#pragma once

#include <string>

bool isDoorRemembered();
void rememberOpenedDoor();
void passThroughDoor();

void showDoorMessage(const std::string& text);
void showTimedDoorMessage(const std::string& text);
void runLockedDoorMenu();
