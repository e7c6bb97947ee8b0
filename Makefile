# Two commands on a fresh Debian machine: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
CMAKE_FLAGS += -DQUELTO_WERROR=ON
endif

# The sanitizer build: AddressSanitizer and UndefinedBehaviorSanitizer on all
# code and every test, with clang so that the same folder also holds the fuzz
# targets; linked with lld, which links the large test programs faster. The
# programs that draw the documentation's pictures run no test and are left out.
ASAN_BUILD ?= build-asan
FUZZ_SECONDS ?= 600
# Extra libFuzzer flags; CI fixes the seed so that a run explores the same inputs each time.
FUZZ_FLAGS ?=
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/sanitizers/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all deps configure build app test run bench clean sanitize-build sanitize fuzz

all: build

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The application's own programs only; the tests and benchmarks are `make test`'s.
app: configure
	@cmake --build $(BUILD) -j $(JOBS) --target quelto quelto-cmd quelto-notify

run: app
	@bash tools/run.sh $(BUILD)/src/quelto

bench: build
	@$(BUILD)/bench/quelto_bench

sanitize-build: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
		-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
		-DQUELTO_SANITIZE=ON -DQUELTO_FUZZ=ON -DQUELTO_BUILD_BENCH=OFF -DQUELTO_BUILD_SCREENSHOTS=OFF
	@$(SANITIZER_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS)

# Every test under the sanitizers, the fuzz targets' seed corpora included.
sanitize: sanitize-build
	@cd $(ASAN_BUILD) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=20 for a short
# run), JOBS of them side by side.
fuzz: sanitize-build
	@$(SANITIZER_ENV) FUZZ_JOBS=$(JOBS) bash tools/fuzz.sh $(ASAN_BUILD) $(FUZZ_SECONDS) $(FUZZ_FLAGS)

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD)
