# SPDX-License-Identifier: MIT
# The two set-up commands are `make run` and `make test`; the rest serve development.
# Each configuration builds in its own folder under build/.

, := ,
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo -G Ninja)

RELEASE := build/release
TESTING := build/test
SANITIZED := build/asan
FUZZING := build/fuzz
BENCHING := build/bench
LEAKCHECK := build/lsan
BENCH_CONFIG := -DCMAKE_BUILD_TYPE=Release -DRELIEF_BUILD_TESTS=OFF -DRELIEF_BUILD_BENCH=ON

.PHONY: run test deps release test-build test-asan fuzz bench soak install clean

deps:
	@scripts/install-deps

# Configures a build folder only once; later runs just build.
define configure
	@[ -f $(1)/CMakeCache.txt ] || cmake -S . -B $(1) $(GENERATOR) $(2) >/dev/null
endef

release: deps
	$(call configure,$(RELEASE),-DCMAKE_BUILD_TYPE=Release -DRELIEF_BUILD_TESTS=OFF)
	@cmake --build $(RELEASE) --parallel $(JOBS)

run: release
	@$(RELEASE)/bin/relief3d

test-build: deps
	$(call configure,$(TESTING),-DCMAKE_BUILD_TYPE=Debug)
	@cmake --build $(TESTING) --parallel $(JOBS)

test: test-build
	@scripts/with-xvfb ctest --test-dir $(TESTING) --output-on-failure --parallel $(JOBS)

# The whole suite again with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
test-asan: deps
	$(call configure,$(SANITIZED),-DCMAKE_BUILD_TYPE=Debug -DRELIEF_SANITIZE=address$(,)undefined)
	@cmake --build $(SANITIZED) --parallel $(JOBS)
	@scripts/with-xvfb scripts/run-sanitized ctest --test-dir $(SANITIZED) --output-on-failure --parallel $(JOBS)

FUZZ_SECONDS ?= 60
fuzz: deps
	$(call configure,$(FUZZING),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DRELIEF_BUILD_TESTS=OFF -DRELIEF_BUILD_FUZZ=ON)
	@cmake --build $(FUZZING) --parallel $(JOBS)
	@scripts/run-fuzz $(FUZZING) $(FUZZ_SECONDS)

# Every figure against its floor, written to docs/performance.md.
bench: deps
	$(call configure,$(BENCHING),$(BENCH_CONFIG))
	@cmake --build $(BENCHING) --parallel $(JOBS)
	@scripts/with-xvfb scripts/run-bench $(BENCHING) docs/performance.md

# 10,000 toolbar actions through the real pointer, on the release viewer and on a
# LeakSanitizer build of it at the same time. Not part of CI: it takes several minutes.
SOAK_ACTIONS ?= 10000
soak: deps
	$(call configure,$(BENCHING),$(BENCH_CONFIG))
	@cmake --build $(BENCHING) --parallel $(JOBS) --target relief3d relief-soak
	$(call configure,$(LEAKCHECK),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DRELIEF_BUILD_TESTS=OFF -DRELIEF_SANITIZE=leak)
	@cmake --build $(LEAKCHECK) --parallel $(JOBS) --target relief3d
	@scripts/run-soak $(BENCHING) $(LEAKCHECK) $(SOAK_ACTIONS)

install: release
	@cmake --install $(RELEASE) --prefix $(PREFIX)

clean:
	rm -rf build
