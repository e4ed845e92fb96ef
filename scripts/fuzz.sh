    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
#    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
!    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
b    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
v    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
b    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
#    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
B    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
l    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
l    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
b    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
F    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
g    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
(    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
l    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
g    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
,    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
w    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
b    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
v    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
)    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
#    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
<    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
g    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
>    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
m    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
b    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
(    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
l    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
2    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
0    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
)    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
.    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
N    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
w    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
#    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
g    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
l    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
,    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
y    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
;    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
w    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
#    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
l    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
*    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
l    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
.    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
#    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
#    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
.    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
[    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
S    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
E    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
C    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
O    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
N    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
D    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
S    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
[    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
T    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
A    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
R    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
G    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
E    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
T    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
.    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
.    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
.    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
]    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
]    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
l    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
(    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
m    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
0    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
)    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
.    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
.    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
=    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
{    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
1    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
:    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
2    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
0    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
}    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
(    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
(    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
#    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
>    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
0    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
?    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
1    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
:    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
0    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
)    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
)    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
g    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
=    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
(    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
@    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
)    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
[    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
{    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
#    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
g    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
[    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
@    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
]    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
}    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
q    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
0    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
]    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
;    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
*    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
;    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
g    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
+    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
=    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
(    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
(    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
b    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
m    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
)    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
)    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
m    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
k    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
>    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
v    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
l    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
l    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
m    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
k    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
b    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
l    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
g    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
{    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
g    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
[    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
@    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
]    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
%    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
_    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
}    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
=    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
(    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
m    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
k    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
m    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
)    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
'    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
m    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
'    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
E    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
X    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
I    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
T    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
#    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
l    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
b    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
g    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
l    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
b    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
k    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
l    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
l    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
k    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
.    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
x    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
A    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
S    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
A    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
N    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
_    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
O    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
P    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
T    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
I    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
O    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
N    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
S    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
=    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
_    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
l    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
k    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
=    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
0    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
:    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
b    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
_    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
_    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
=    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
1    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
x    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
Q    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
T    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
_    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
Q    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
P    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
A    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
_    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
P    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
L    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
A    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
T    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
F    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
O    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
R    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
M    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
=    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
g    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
{    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
g    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
[    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
@    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
]    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
}    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
;    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
m    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
k    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
g    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
=    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
=    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
g    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
(    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
{    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
}    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
)    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
b    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
l    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
{    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
g    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
}    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
_    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
m    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
x    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
_    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
l    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
_    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
m    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
=    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
m    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
=    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
2    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
0    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
_    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
l    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
m    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
_    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
m    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
b    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
=    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
2    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
0    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
4    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
8    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
\    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
_    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
l    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
_    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
=    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
1    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
g    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
f    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
z    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
/    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
g    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
2    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
>    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
&    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
1    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
|    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
g    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
p    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
E    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
^    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
(    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
s    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
:    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
:    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
|    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
#    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
[    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
0    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
9    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
]    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
+    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
+    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
D    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
O    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
N    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
E    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
|    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
=    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
=    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
)    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
|    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
E    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
R    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
R    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
O    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
R    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
|    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
S    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
U    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
M    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
M    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
A    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
R    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
Y    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
|    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
|    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
u    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
[    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
{    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
P    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
I    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
P    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
E    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
S    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
T    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
A    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
T    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
U    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
S    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
[    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
0    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
]    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
}    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
-    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
q    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
0    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
]    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
|    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
|    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
{    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
c    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
h    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
F    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
A    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
I    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
L    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
E    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
D    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
:    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
$    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
a    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
r    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
g    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
"    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
;    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
x    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
i    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
t    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
1    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
;    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
     status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
}    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
d    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
o    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
n    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
e    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi

    status=0
    build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 "$scratch/$target" "fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 || status=$?
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|ERROR|SUMMARY" "$scratch/$target.log" || true
    if [ $status -ne 0 ]; then
        tail -40 "$scratch/$target.log"
        echo "FAILED: $target"
        exit 1
    fi
