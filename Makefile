# SPDX-License-Identifier: MIT
# The two set-up commands are `make run` and `make test`; the rest serve development and
# packaging. Each configuration builds in its own folder under build/. Every target installs the
# Debian packages it needs (scripts/install-deps SET) and no more; `make install` installs none.

, := ,
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

RELEASE := build/release
TESTING := build/test
SANITIZED := build/asan
FUZZING := build/fuzz
BENCHING := build/bench
LEAKCHECK := build/lsan
PACKAGING := build/deb
# Development builds treat warnings as errors; the release build, like a packager's, does not.
DEV := -DRELIEF_WERROR=ON
RELEASE_CONFIG := -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
BENCH_CONFIG := -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DRELIEF_BUILD_BENCH=ON $(DEV)

.PHONY: run test deps release test-build test-asan fuzz bench soak install deb clean

# make deps SETS="test fuzz": the packages of those sets (scripts/install-deps lists them).
SETS ?= all
deps:
	@scripts/install-deps $(SETS)
deps-%:
	@scripts/install-deps $*

# Configures a build folder, again only when its options have changed. Ninja is looked for here,
# when the recipe runs, after install-deps has installed it, so the first build uses it too.
define configure
	@if [ ! -f $(1)/CMakeCache.txt ]; then \
	  cmake -S . -B $(1) $$(command -v ninja >/dev/null 2>&1 && echo -G Ninja) $(2) >/dev/null; \
	elif [ "$$(cat $(1)/make-options 2>/dev/null)" != '$(2)' ]; then \
	  cmake -S . -B $(1) $(2) >/dev/null; \
	fi && echo '$(2)' >$(1)/make-options
endef

define build-release
	$(call configure,$(RELEASE),$(RELEASE_CONFIG))
	@cmake --build $(RELEASE) --parallel $(JOBS)
endef

release: deps-run
	$(build-release)

run: release
	@$(RELEASE)/bin/relief3d

test-build: deps-test
	$(call configure,$(TESTING),-DCMAKE_BUILD_TYPE=Debug $(DEV))
	@cmake --build $(TESTING) --parallel $(JOBS)

test: test-build
	@scripts/with-xvfb ctest --test-dir $(TESTING) --output-on-failure --parallel $(JOBS)

# The whole suite again with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
test-asan: deps-asan
	$(call configure,$(SANITIZED),-DCMAKE_BUILD_TYPE=Debug -DRELIEF_SANITIZE=address$(,)undefined $(DEV))
	@cmake --build $(SANITIZED) --parallel $(JOBS)
	@scripts/with-xvfb scripts/run-sanitized ctest --test-dir $(SANITIZED) --output-on-failure --parallel $(JOBS)

FUZZ_SECONDS ?= 60
fuzz: deps-fuzz
	$(call configure,$(FUZZING),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF -DRELIEF_BUILD_FUZZ=ON $(DEV))
	@cmake --build $(FUZZING) --parallel $(JOBS)
	@scripts/run-fuzz $(FUZZING) $(FUZZ_SECONDS)

# Every figure against its floor, written to docs/performance.md.
bench: deps-bench
	$(call configure,$(BENCHING),$(BENCH_CONFIG))
	@cmake --build $(BENCHING) --parallel $(JOBS)
	@scripts/with-xvfb scripts/run-bench $(BENCHING) docs/performance.md

# 10,000 toolbar actions through the real pointer, on the release viewer and on a
# LeakSanitizer build of it at the same time. Not part of CI: it takes several minutes.
SOAK_ACTIONS ?= 10000
soak: deps-bench
	$(call configure,$(BENCHING),$(BENCH_CONFIG))
	@cmake --build $(BENCHING) --parallel $(JOBS) --target relief3d relief-soak
	$(call configure,$(LEAKCHECK),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DRELIEF_SANITIZE=leak $(DEV))
	@cmake --build $(LEAKCHECK) --parallel $(JOBS) --target relief3d
	@scripts/run-soak $(BENCHING) $(LEAKCHECK) $(SOAK_ACTIONS)

# The viewer, its man page, desktop entry, AppStream metainfo, icons and licence texts, stripped;
# DESTDIR=... stages it. Builds what is missing, installs no package.
install:
	$(build-release)
	@DESTDIR='$(DESTDIR)' cmake --install $(RELEASE) --prefix $(PREFIX) --strip

# The Debian package, built from a copy of this tree so that dpkg-buildpackage's output (it
# writes into the parent folder) and debhelper's files stay out of the checkout: the .deb,
# .changes and .buildinfo land in build/deb/, and lintian checks them.
deb: deps-deb
	@rm -rf $(PACKAGING) && mkdir -p $(PACKAGING)/relief3d
	@tar -c --exclude=./build --exclude=./.git --exclude=./.cache . | tar -x -C $(PACKAGING)/relief3d
	@cd $(PACKAGING)/relief3d && dpkg-buildpackage -us -uc -b
	@lintian --fail-on error,warning --info $(PACKAGING)/*.changes
	@ls $(PACKAGING)/*.deb

clean:
	rm -rf build
