# The README's commands. Each installs what is missing, then configures and builds.
SHELL := /bin/bash
PRESET ?= release
# One compile job per core, but no more than one per 1.5 GB of free memory: the sanitizer build of the
# template-heavy code needs about that much per compiler.
JOBS   ?= $(shell awk -v cores=$$(nproc) '/MemAvailable/ { j = int($$2 / 1500000); if (j < 1) j = 1; if (j > cores) j = cores; print j }' /proc/meminfo)
BUILD  := build/$(PRESET)

.PHONY: deps configure build run test bench asan-test compare-compilers compare-compilers-build fuzz clean sheets

deps:
	@./scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The program alone (no test or benchmark is built for it), then the game: in a window where a display
# exists, else the headless default session with its screenshots in a new folder.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target halvrek
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		./$(BUILD)/apps/halvrek/halvrek client; \
	else \
		shots=$$(mktemp -d "$${TMPDIR:-/tmp}/halvrek-screenshots.XXXXXX"); \
		echo "no display: the headless default session, screenshots in $$shots"; \
		echo "(the player is kept in the data folder: a second run goes on with it; halvrek client --new-player starts over)"; \
		./$(BUILD)/apps/halvrek/halvrek client --headless --screenshots "$$shots"; \
	fi

# The designers' spreadsheets of the content, written again from content/ into content/sheets.
sheets: configure
	@cmake --build $(BUILD) -j $(JOBS) --target halvrek
	@./$(BUILD)/apps/halvrek/halvrek content --write-sheets content/sheets --from content

test: build
	@ctest --preset $(PRESET)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

# A first sanitizer run starts its tests in the order of the release run's times (longest first).
asan-test:
	@$(MAKE) --no-print-directory build PRESET=asan
	@scripts/seed-test-costs build/release build/asan
	@ctest --preset asan

# One recorded battle played by the g++ -O2 (release), g++ -O0 (debug-gcc), clang++ -O2 (clang) and
# clang++ -O1 with the sanitizers (asan) builds of the battle program: their checksum streams must be
# equal. The unoptimised g++ build catches a function with two definitions that inlining hides.
compare-compilers: compare-compilers-build
	@scripts/compare-checksums apps/halvrek/checksum-battle.txt build/release/apps/halvrek/halvrek_battle \
		build/debug-gcc/apps/halvrek/halvrek_battle build/clang/apps/halvrek/halvrek_battle \
		build/asan/apps/halvrek/halvrek_battle

# COMPARE_BUILDS: the presets to build it in (CI builds the release and asan trees whole beforehand).
COMPARE_BUILDS ?= release debug-gcc asan clang
compare-compilers-build: deps
	@for p in $(COMPARE_BUILDS); do cmake --preset $$p >/dev/null && cmake --build build/$$p -j $(JOBS) --target halvrek_battle || exit 1; done

# Every fuzz target on its seed corpus (written by fuzz_seeds) for FUZZ_SECONDS each.
FUZZ_SECONDS ?= 60
FUZZERS := msgpack_reader random_state session_input start_data content settings_root meta_model hub_messages
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target fuzz_seeds $(addprefix fuzz_,$(FUZZERS))
	@./build/fuzz/fuzz/fuzz_seeds build/fuzz/corpus
	@for t in $(FUZZERS); do \
		seeds=; case $$t in msgpack_reader) seeds=fuzz/corpus/msgpack;; random_state) seeds=fuzz/corpus/random_state;; hub_messages) seeds=fuzz/corpus/hub;; esac; \
		mkdir -p build/fuzz/corpus/$$t; echo "fuzz: $$t for $(FUZZ_SECONDS) s"; \
		./build/fuzz/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=2048 -print_final_stats=1 \
			build/fuzz/corpus/$$t $$seeds 2>&1 | grep -E '^(#[0-9]+ *DONE|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' ; \
		[ $${PIPESTATUS[0]} -eq 0 ] || exit 1; \
	done

clean:
	@rm -rf build
