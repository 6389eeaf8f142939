# Thin wrapper over the CMake presets so that the first command is obvious. Each command installs
# the Debian packages it needs (scripts/setup.sh): `setup` what building and running need,
# `setup-tests` that and what the tests add, and `test-desktops` the desktops on top.
.PHONY: setup setup-tests run package demo bench test test-asan test-desktops fuzz clean

setup:
	@bash scripts/setup.sh run

setup-tests:
	@bash scripts/setup.sh test

run:
	@bash scripts/run.sh

package: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release
	@cpack --preset release

demo: setup-tests
	@bash scripts/demo.sh

bench: setup-tests
	@bash scripts/bench.sh

# The Release tree beside the Debug one: the package test packages and inspects what it built.
test: setup-tests
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug
	@cmake --preset release-check >/dev/null
	@cmake --build --preset release-check
	@ctest --preset debug

test-asan: setup-tests
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

test-desktops: setup-tests
	@bash scripts/setup-desktops.sh
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug
	@bash scripts/test-desktops.sh

fuzz: setup-tests
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@bash scripts/fuzz.sh build/fuzz

clean:
	@rm -rf build
