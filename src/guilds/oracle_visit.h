// The oracle.
#pragma once

void runOracle();
