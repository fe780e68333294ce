#!/usr/bin/env python3
"""Soak: the bot (or the bot with a careless player beside it) over many floors and seeds.

Each seed plays from a fresh save folder, as a new installation does (the tutorial first), with
--autoplay N or --monkey N, and records its run; a run that stops on a lock or a broken board
rule keeps its recording (soak-SEED.jsonl in --keep), which --replay plays back.

  tools/soak.py [--monkey] [--floors 400] [--seeds 20] [--first-seed 1] [--jobs 3]
                [--binary build/release/torchdeep] [--keep DIR]

Prints one line a seed and a summary: floors played, wins, losses, locks, and the objects, routines
and tweens the world held between floors (first and largest), which must stay flat.
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run(binary, monkey, floors, seed, keep):
    saves = tempfile.mkdtemp(prefix="torchdeep-soak-")
    recording = os.path.join(saves, "run.jsonl")
    try:
        done = subprocess.run(
            [binary, "--save-dir", saves, "--lang", "en", "--seed", str(seed),
             "--monkey" if monkey else "--autoplay", str(floors), "--record", recording],
            capture_output=True, text=True)
        lines = [json.loads(l) for l in done.stdout.splitlines() if l.startswith("{")]
        kept = None
        if done.returncode != 0 and keep:
            os.makedirs(keep, exist_ok=True)
            kept = os.path.join(keep, f"soak-{seed}.jsonl")
            shutil.copyfile(recording, kept)
        return seed, done.returncode, lines, kept
    finally:
        shutil.rmtree(saves, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--monkey", action="store_true", help="play carelessly between the moves")
    parser.add_argument("--floors", type=int, default=400)
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build/release/torchdeep"))
    parser.add_argument("--keep", default=os.path.join(ROOT, "build/soak"),
                        help="where the recordings of runs that stopped are kept")
    args = parser.parse_args()

    seeds = range(args.first_seed, args.first_seed + args.seeds)
    totals = {"floors": 0, "wins": 0, "losses": 0, "locks": 0, "unfinished": 0}
    objects = []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = [pool.submit(run, args.binary, args.monkey, args.floors, s, args.keep)
                   for s in seeds]
        for future in futures:
            seed, code, lines, kept = future.result()
            ends = [l for l in lines if "result" in l]
            stops = [l for l in lines if "stuck" in l]
            wins = sum(1 for l in ends if l["result"] == "win")
            totals["floors"] += len(ends)
            totals["wins"] += wins
            totals["losses"] += len(ends) - wins
            totals["locks"] += 1 if code == 3 else 0
            totals["unfinished"] += 1 if code not in (0, 3) else 0
            held = [(l["objects"], l["routines"], l["tweens"]) for l in ends]
            objects.extend(held)
            where = f"{ends[-1]['dungeon']}:{ends[-1]['floor']}" if ends else "-"
            print(f"seed {seed}: exit {code}, {len(ends)} floors ({wins} won), last {where}, "
                  f"between floors {held[0] if held else '-'} first, "
                  f"{max(held) if held else '-'} largest"
                  + (f", STOPPED {json.dumps(stops[-1])}" if stops else "")
                  + (f", kept {kept}" if kept else ""), flush=True)
    print(f"{'--monkey' if args.monkey else '--autoplay'} {args.floors} over {args.seeds} seeds: "
          f"{totals['floors']} floors, {totals['wins']} won, {totals['losses']} lost, "
          f"{totals['locks']} locks, {totals['unfinished']} runs cut short (exit neither 0 nor 3); "
          f"objects/routines/tweens between floors "
          f"{min(objects) if objects else '-'} to {max(objects) if objects else '-'}")
    return 1 if totals["locks"] or totals["unfinished"] else 0


if __name__ == "__main__":
    sys.exit(main())
