// An empty shared library: what loading and unloading a plug-in costs beyond the system's own work.
