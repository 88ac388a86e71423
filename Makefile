# The two commands of the README: `make run` and `make test`.
BUILD ?= build
CMAKE_ARGS ?=
JOBS ?= $(shell nproc)

.PHONY: all deps run-deps configure build run test bench sanitize clang-test clean

all: build

# Installs the Debian packages the program, the tests and the benchmarks need, when any
# is missing; run-deps only those the program needs.
deps:
	@bash scripts/install-deps --tests
run-deps:
	@bash scripts/install-deps

# A tree configured by `make run` has no tests; this turns them on and keeps every other
# setting of the tree (the build type is RelWithDebInfo unless the tree says otherwise).
configure: | deps
	cmake -S . -B $(BUILD) -DMENUTROVE_TESTS=ON $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Builds only the program, its tool and the shipped data, then starts it in a scratch
# directory, so that the files it writes stay out of the source tree; the shipped data
# is found in the build tree. A tree made here has neither tests nor benchmarks.
run: | run-deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DMENUTROVE_TESTS=OFF \
	  -DMENUTROVE_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS) --target menutrove
	mkdir -p run
	cd run && ../$(BUILD)/menutrove $(NAME)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: | deps
	cmake -S . -B $(BUILD) -DMENUTROVE_TESTS=ON -DMENUTROVE_BENCH=ON $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)
	$(BUILD)/bench/menutrove_bench

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer, as a debug
# build (assertions and the builder's check after every exchange on). Configured every
# time, so that a build tree made with other settings is brought to these.
sanitize: | deps
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DMENUTROVE_SANITIZE=ON \
	  -DMENUTROVE_BENCH=OFF
	$(MAKE) test BUILD=build-sanitize

# The same tests built with clang, which also builds the fuzz harnesses.
clang-test: | deps
	cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++
	$(MAKE) test BUILD=build-clang

clean:
	rm -rf $(BUILD)
