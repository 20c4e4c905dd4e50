// What LeakSanitizer needs to tell the graphics driver's memory from ours.
#ifdef __SANITIZE_ADDRESS__

/// Libraries stay loaded: once a driver is gone, whatever it still held looks lost, and has no name.
extern "C" int dlclose(void*)
{
    return 0;
}

#endif
