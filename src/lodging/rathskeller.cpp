// The rathskeller's visit is not built yet: entering it leaves at once, and
// visitRathskeller steps the player back out.
void runRathskeller() {}
