# Thin wrapper over the CMake presets so that the first command is obvious.
.PHONY: setup run package demo bench test test-asan test-desktops fuzz clean

setup:
	@bash scripts/setup.sh

run:
	@bash scripts/run.sh

package: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release
	@cpack --preset release

demo: setup
	@bash scripts/demo.sh

bench: setup
	@bash scripts/bench.sh

test: setup
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug
	@ctest --preset debug

test-asan: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

test-desktops: setup
	@bash scripts/setup-desktops.sh
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug
	@bash scripts/test-desktops.sh

fuzz: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@bash scripts/fuzz.sh build/fuzz

clean:
	@rm -rf build
