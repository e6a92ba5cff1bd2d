# The two commands: `make play` builds and plays a mission through the headless host;
# `make test` builds both targets and runs every test. Each installs what is missing first.
.PHONY: play test build native win32 deps-native deps-win32 test-native test-win32 clean

JOBS ?= $(shell nproc)
export WINEDEBUG ?= -all

# Until a mission can be played through the headless host, `play` builds and lists the plug-ins.
play: deps-native native
	@tools/list-plugins.sh build/native

test: deps-win32
	$(MAKE) test-native test-win32

build: native win32

deps-native:
	@tools/deps.sh native

deps-win32:
	@tools/deps.sh win32

native:
	cmake --preset native
	cmake --build --preset native -j $(JOBS)

win32:
	cmake --preset win32
	cmake --build --preset win32 -j $(JOBS)

test-native: native
	ctest --preset native -j $(JOBS)

test-win32: win32
	ctest --preset win32 -j $(JOBS)

clean:
	rm -rf build
