# The README's commands. Each installs what is missing, then configures and builds.
PRESET ?= release
# One compile job per core, but no more than one per 1.5 GB of free memory: the sanitizer build of the
# template-heavy code needs about that much per compiler.
JOBS   ?= $(shell awk -v cores=$$(nproc) '/MemAvailable/ { j = int($$2 / 1500000); if (j < 1) j = 1; if (j > cores) j = cores; print j }' /proc/meminfo)
BUILD  := build/$(PRESET)

.PHONY: deps configure build run test bench asan-test clean

deps:
	@./scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@./$(BUILD)/apps/halvrek/halvrek battle apps/halvrek/default-battle.txt

test: build
	@ctest --preset $(PRESET)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

asan-test:
	@$(MAKE) --no-print-directory test PRESET=asan

clean:
	@rm -rf build
