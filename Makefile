# The two commands: `make play` builds and plays a mission through the headless host;
# `make test` builds both targets and runs every test. Each installs what is missing first.
# Also: `make fuzz` (every fuzz target, FUZZ_SECONDS each) and `make bench` (benchmark figures).
.PHONY: play golden test build native win32 deps-native deps-win32 test-native test-win32 clean
.PHONY: asan test-asan soak fuzz bench deps-fuzz

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
TEST_FUZZ_SECONDS ?= 20
export WINEDEBUG ?= -all

# `play` plays the default mission (the first deliverable built, else the sample mission) in the
# default random battle and prints its transcript; a battle that does not end is reported, not failed.
play: deps-native native
	@build/native/mission-host play || test $$? -eq 1

# Writes the golden transcripts of the scenario tests again, on purpose (native build).
golden: deps-native native
	MISSION_UPDATE_GOLDEN=1 ctest --preset native -L golden

test: deps-win32 deps-fuzz
	$(MAKE) test-native test-win32 test-asan
	$(MAKE) fuzz FUZZ_SECONDS=$(TEST_FUZZ_SECONDS)

build: native win32

deps-native:
	@tools/deps.sh native

deps-win32:
	@tools/deps.sh win32

deps-fuzz:
	@tools/deps.sh fuzz

native:
	cmake --preset native
	cmake --build --preset native -j $(JOBS)

win32:
	cmake --preset win32
	cmake --build --preset win32 -j $(JOBS)

test-native: native
	ctest --preset native -j $(JOBS)

# Wine makes its prefix on first start; tests started in parallel on a machine without one race to
# make it, so it is made once before they start.
test-win32: win32
	@test -d "$${WINEPREFIX:-$$HOME/.wine}" || { wineboot --init >/dev/null 2>&1; wineserver --wait; }
	ctest --preset win32 -j $(JOBS)

# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer over every test; the suite includes
# the soak (tests soak.<deliverable>). `make soak` plays the soak alone.
asan:
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

test-asan: asan
	ctest --preset asan -j $(JOBS)

soak: asan
	tools/soak.sh build/asan

fuzz: deps-fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	tools/fuzz.sh $(FUZZ_SECONDS)

bench: deps-native native
	build/native/bench/mission_bench

clean:
	rm -rf build
