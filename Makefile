# The README's commands. Each installs what is missing, then configures and builds.
PRESET ?= release
JOBS   ?= $(shell nproc)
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
