// A shared module that is not a level: it exports no "lockbox_level".
extern "C" __attribute__((visibility("default"))) int lockbox_not_a_level() { return 92; }
