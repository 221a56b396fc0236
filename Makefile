# Front door of the build. `make play` builds and starts the game; `make test`
# builds and runs every test, normally and under the sanitizers.
JOBS ?= $(shell nproc)

.PHONY: play build test test-debug test-asan bench clean

play: build
	./build/release/src/app/cutline $(ARGS)

build:
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

test: test-debug test-asan

test-debug:
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

test-asan:
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench:
	cmake --preset release -DCUTLINE_BENCH=ON >/dev/null
	cmake --build --preset release -j $(JOBS)
	for b in build/release/bench/bench_*; do $$b; done

clean:
	rm -rf build
