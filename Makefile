# Two commands do everything on a fresh Debian 12 machine: `make run` and `make test`.
BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test build-core test-core build-sanitize test-sanitize build-soft test-soft bench-soft \
	deps-arm64 build-arm64 test-arm64 package-arm64 \
	deps-windows build-windows test-windows package-windows deps-web web web-serve test-web bench-web \
	fuzz bench package \
	format clean

all: build

deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=ON $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR)

# Only the program and what it needs, packages included: the tests, the benchmarks and their
# packages wait for `make test`.
run:
	@scripts/install-deps run
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) --target geometric-root
	$(BUILD_DIR)/app/geometric-root

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --timeout 600

# The Qt-free core alone (the numbers, the iterations and their texts, the run record, the plot's
# geometry), configured without Qt, and its tests: proof that it needs no toolkit.
build-core: deps
	cmake -S . -B $(BUILD_DIR)-core -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DWITH_QT=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR)-core

test-core: build-core
	ctest --test-dir $(BUILD_DIR)-core --output-on-failure --timeout 600

build-sanitize: deps
	cmake -S . -B $(BUILD_DIR)-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR)-sanitize

# The whole test suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: build-sanitize
	ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --test-dir $(BUILD_DIR)-sanitize --output-on-failure --timeout 900

# The whole suite once more with the soft Extended (MPFR, the type of machines whose long double
# is not the x87 format) in place of the x87's long double. SOFT_TESTS='A|B' builds and runs only
# those test programs: CI runs the suites that the arm64 suite leaves out (ARM64_LEFT_OUT), since
# the arm64 suite runs all the others with the same soft Extended.
SOFT_TESTS ?=
build-soft: deps
	cmake -S . -B $(BUILD_DIR)-soft -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DEXTENDED=soft \
		$(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR)-soft $(if $(SOFT_TESTS),--target $(subst |, ,$(SOFT_TESTS)))

test-soft: build-soft
	ctest --test-dir $(BUILD_DIR)-soft --output-on-failure --timeout 600 \
		$(if $(SOFT_TESTS),-R '^($(SOFT_TESTS))$$')

bench-soft: build-soft
	@set -e; for b in $(BUILD_DIR)-soft/bench/*-bench; do echo "== $$b"; $$b; done

# arm64: the program and its tests cross-built with Debian's multiarch packages (installed by
# `scripts/install-deps arm64` only for these targets), the tests run under qemu-user-static.
deps-arm64:
	@scripts/install-deps arm64

# Optimised as the Linux build is, without the debugging information, which makes every cross
# compile and link of the build slower.
ARM64_FLAGS = -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE='-O2 -DNDEBUG'

build-arm64: deps-arm64
	cmake -S . -B $(BUILD_DIR)-arm64 -G Ninja $(ARM64_FLAGS) \
		-DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR)-arm64

# Under emulation four suites of the windows take many minutes each (a thousand window runs,
# every picture of several runs in four orders, the step table of 8199 rows against its own
# computation, past Qt Test's 5 minutes a function, and the step window's, whose playing of the
# largest run with every format's plot took 167 ticks in its 4 minutes under qemu on a loaded
# machine where 513 were needed); make test-soft runs them with the same soft Extended on x86-64.
# The property test of the root iteration draws 2000 values there in place of 20 000, and the
# decimal logarithm's test 20 000 in place of 200 000. ARM64_CTEST_FLAGS= runs everything.
ARM64_LEFT_OUT = WindowAbuseTest|StepPictureTest|StepTableTest|StepWindowTest
ARM64_CTEST_FLAGS ?= -E '^($(ARM64_LEFT_OUT))$$'

test-arm64: build-arm64
	PROPERTY_VALUES=2000 LOG10_VALUES=20000 ctest --test-dir $(BUILD_DIR)-arm64 --output-on-failure --timeout 900 \
		--parallel 2 $(ARM64_CTEST_FLAGS)

# The arm64 Debian package, which lintian passes without an error or a warning; the one tag left
# out asks a first upload to Debian's archive to close its request bug, which this has none of.
package-arm64: build-arm64
	cd $(BUILD_DIR)-arm64 && cpack -G DEB
	lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs \
		$(BUILD_DIR)-arm64/geometric-root_*_arm64.deb

# Windows (x86-64): cross-built with Debian's MinGW-w64 against Qt's base module, GMP and MPFR, which
# scripts/build-windows-deps builds once from Debian's source packages into a cache outside the
# clone (or unpacks from ../shared/windows-deps when that holds them for the same key); the tests
# run under Wine (scripts/install-deps windows installs all of it, only for these targets).
# Optimised as the Linux build is, without the debugging information that would make every link of
# MinGW's slow.
WINDOWS_FLAGS = -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE='-O2 -DNDEBUG'

deps-windows:
	@scripts/install-deps windows

build-windows: deps-windows
	prefix=$$(nice -n 5 scripts/build-windows-deps) && \
	cmake -S . -B $(BUILD_DIR)-windows -G Ninja $(WINDOWS_FLAGS) -DBUILD_TESTING=ON \
		-DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake -DWINDOWS_PREFIX=$$prefix \
		$(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR)-windows

# Left out under Wine, for what only Linux has: the test of the locale variables (Windows has its
# own of the user's settings, WindowsDesktopTest), the install layout and the Debian package, the
# X selections (the edit box's paste, pasting by the middle button), the accessibility bus and what
# a screen reader hears from it, Orca itself included (Wine's programs have no bridge to the bus),
# a missing display, and where the window stands on an X screen without a window manager, where
# the X window is the whole window (under Wine it is the client area of Windows' frame, whose
# caption X does not show: WindowsDesktopTest checks the frame's place, WindowPlacementTest the
# rule that keeps it on the screen). (The cases of the GoogleTest programs left out under Wine are
# named in tests/CMakeLists.txt: each of those programs is one test there.)
WINDOWS_LEFT_OUT = RegionalSettingsTest|InstallCheck|PackageCheck|EditBoxTest|PasteLineBreakEndToEnd|AccessibilityEndToEnd|RunOutcomeEndToEnd|StepWindowReaderEndToEnd|OrcaJourneyEndToEnd|NoDisplayMessage|WindowOnScreen\..*
WINDOWS_CTEST_FLAGS ?= -E '^($(WINDOWS_LEFT_OUT))$$'

# The suite under Wine, on a virtual X server of its own (Wine's windows, even the offscreen
# platform's hidden ones, need a display; the end-to-end tests start their own); the packages are
# built first, since their own test installs and starts them.
test-windows: package-windows
	xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
		ctest --test-dir $(BUILD_DIR)-windows --output-on-failure --timeout 900 --parallel 2 \
		$(WINDOWS_CTEST_FLAGS)

# build-windows/geometric-root-<version>-windows-x86_64.zip and geometric-root-<version>-setup.exe,
# made by CPack (cmake/WindowsPackage.cmake).
package-windows: build-windows
	cd $(BUILD_DIR)-windows && cpack

# The web page: the core compiled to WebAssembly with Debian's emscripten (GMP and MPFR for wasm32
# built once by scripts/build-web-deps into a cache outside the clone), the page's TypeScript
# bundled, everything in build-web/site, static files that any web server serves.
# `scripts/install-deps web` installs emscripten and Chromium only for these targets; the npm
# packages (TypeScript, esbuild, puppeteer-core, axe-core) come from web/package-lock.json.
WEB_DIR = $(BUILD_DIR)-web

deps-web:
	@scripts/install-deps web

web: deps-web
	scripts/build-web $(WEB_DIR)

web-serve: web
	@echo "The page: http://127.0.0.1:8000/ (Ctrl+C stops the server)"
	cd $(WEB_DIR)/site && python3 -m http.server 8000 --bind 127.0.0.1

# The core's suites built with emscripten and run under node, then the page in Chromium, headless,
# driven by puppeteer-core: the typing test against the desktop program's texts and pictures, the
# separator of ru-RU and en-US, the message box, the step view's keys, axe-core, the names and
# roles in Chromium's accessibility tree.
# Under node the soft Extended in WebAssembly is some ten times slower than natively: the property
# test of the root iteration draws 2000 values and the decimal logarithm's test 20 000, as under
# qemu; each suite runs as one test, its module compiled once.
test-web: deps-web
	scripts/build-web --tests $(WEB_DIR)
	PROPERTY_VALUES=2000 LOG10_VALUES=20000 ctest --test-dir $(WEB_DIR) --output-on-failure \
		--timeout 900 --parallel 2
	node --test --test-concurrency=1 web/tests/

# The page's benchmark in the same browser: the page ready to type, a click on the largest X,
# the step view opened for it.
bench-web: web
	node web/bench/page-bench.mjs $(WEB_DIR)/site

# The number-text fuzz target, built with clang and libFuzzer, run for FUZZ_SECONDS. New inputs
# collect in the build folder; an input that makes it fail is kept in tests/fuzz/regressions/,
# which the normal test suite replays.
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake -S . -B $(BUILD_DIR)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUZZ=ON \
		-DCMAKE_CXX_COMPILER=clang++ $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR)-fuzz --target number-text-fuzz
	mkdir -p $(BUILD_DIR)-fuzz/corpus
	$(BUILD_DIR)-fuzz/tests/fuzz/number-text-fuzz $(BUILD_DIR)-fuzz/corpus tests/fuzz/corpus/seed \
		-dict=tests/fuzz/number-text.dict -max_total_time=$(FUZZ_SECONDS) \
		-artifact_prefix=tests/fuzz/regressions/ -print_final_stats=1

bench: build
	@set -e; for b in $(BUILD_DIR)/bench/*-bench; do echo "== $$b"; $$b; done

# The Debian package, built into the build folder; install it with
# sudo apt-get install ./$(BUILD_DIR)/geometric-root_*.deb
package: build
	cd $(BUILD_DIR) && cpack -G DEB

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)
