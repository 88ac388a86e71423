# The two commands of the README: `make run` and `make test`.
BUILD ?= build
CMAKE_ARGS ?=
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench sanitize clang-test clean

all: build

# Installs the Debian packages the build needs, when any is missing.
deps:
	@bash scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

configure: $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Starts the program in a scratch directory, so that the files it writes stay out of
# the source tree; the shipped data is found in the build tree.
run: build
	mkdir -p run
	cd run && ../$(BUILD)/menutrove $(NAME)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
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
