<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>User Help</source>
        <translation>用户帮助</translation>
    </message>
    <message>
        <source>Update Scence</source>
        <translation>更新场景</translation>
    </message>
    <message>
        <source>v3.0.0.1build</source>
        <translation>v3.0.0.1 </translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No user manual found.</source>
        <translation>未找到用户手册。</translation>
    </message>
    <message>
        <source>No program on this computer could open the user manual. You can find it here:
%1</source>
        <translation>本机没有能打开用户手册的程序。手册位于：
%1</translation>
    </message>
</context>
<context>
    <name>BaseDialog</name>
    <message>
        <source>BaseDialog</source>
        <translation>BaseDialog</translation>
    </message>
    <message>
        <source>null content</source>
        <translation>null content</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>BaseTitle</name>
    <message>
        <source>BaseTitle</source>
        <translation>BaseTitle</translation>
    </message>
</context>
<context>
    <name>BoundedFile</name>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO)</source>
        <translation>它是命名管道（FIFO）</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>它是套接字</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>它是设备文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>它大于 %1 MB</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>它不存在</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>没有这个文件或文件夹</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>磁盘空间已满</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>文件系统为只读</translation>
    </message>
</context>
<context>
    <name>BreakdownDialog</name>
    <message>
        <source>Per Group</source>
        <translation>各组明细</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>设备组</translation>
    </message>
    <message>
        <source>GB a day</source>
        <translation>每天录像量 (GB)</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>保存天数</translation>
    </message>
    <message>
        <source>Need</source>
        <translation>所需容量</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Share of disk</source>
        <translation>硬盘占比</translation>
    </message>
    <message>
        <source>Days kept</source>
        <translation>保存天数</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 天</translation>
    </message>
</context>
<context>
    <name>CapacityCalculation</name>
    <message>
        <source>CapacityCalculation</source>
        <translation>CapacityCalculation</translation>
    </message>
    <message>
        <source>Capacity Calculation :</source>
        <translation>容量计算：</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Channels: %1    Total bitrate: %2 Mbps</source>
        <translation>通道数：%1    总码率：%2 Mbps</translation>
    </message>
    <message>
        <source>Per Group…</source>
        <translation>各组明细…</translation>
    </message>
</context>
<context>
    <name>CatalogueNames</name>
    <message>
        <source>Office</source>
        <translation>办公室</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>街道</translation>
    </message>
    <message>
        <source>Parking Lot</source>
        <translation>停车场</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>商店</translation>
    </message>
    <message>
        <source>Warehouse</source>
        <translation>仓库</translation>
    </message>
    <message>
        <source>Lobby</source>
        <translation>大堂</translation>
    </message>
    <message>
        <source>Corridor</source>
        <translation>走廊</translation>
    </message>
    <message>
        <source>CIF (0.1MP, 352 × 288)</source>
        <translation>CIF (10万, 352 × 288)</translation>
    </message>
    <message>
        <source>D1 (0.4MP, 704 × 576)</source>
        <translation>D1 (40万, 704 × 576)</translation>
    </message>
    <message>
        <source>960H (0.55MP, 960 × 576)</source>
        <translation>960H (55万, 960 × 576)</translation>
    </message>
    <message>
        <source>720P (1MP, 1280 × 720)</source>
        <translation>720P (100万, 1280 × 720)</translation>
    </message>
    <message>
        <source>960P (1.3MP, 1280 × 960)</source>
        <translation>960P (130万, 1280 × 960)</translation>
    </message>
    <message>
        <source>1080P (2MP, 1920 × 1080)</source>
        <translation>1080P (200万, 1920 × 1080)</translation>
    </message>
    <message>
        <source>3MP (2048 × 1536)</source>
        <translation>300万 (2048 × 1536)</translation>
    </message>
    <message>
        <source>4MP (2560 × 1440)</source>
        <translation>400万 (2560 × 1440)</translation>
    </message>
    <message>
        <source>5MP (2560 × 1920)</source>
        <translation>500万 (2560 × 1920)</translation>
    </message>
    <message>
        <source>6MP (3072 × 2048)</source>
        <translation>600万 (3072 × 2048)</translation>
    </message>
    <message>
        <source>8MP (3840 × 2160)</source>
        <translation>800万 (3840 × 2160)</translation>
    </message>
    <message>
        <source>12MP (4000 × 3000)</source>
        <translation>1200万 (4000 × 3000)</translation>
    </message>
</context>
<context>
    <name>CheckedWriter</name>
    <message>
        <source>Not a regular file: %1</source>
        <translation>不是普通文件：%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>this is the plan itself; choose another output file</source>
        <translation>这就是方案文件本身，请另选输出文件</translation>
    </message>
    <message>
        <source>Plans the storage of video surveillance. Without a display:
  orvane --summary PLAN.orvane
  orvane --export-csv PLAN.orvane OUT.csv
  orvane --export-pdf PLAN.orvane OUT.pdf
An export never writes over its own plan. Qt&apos;s window options (-style, -platform,
-geometry, -reverse, -session...) go with a window start.
Exit status: 0 done, 1 wrong use or output not written, 2 the plan cannot be read.</source>
        <translation>规划视频监控的存储。不需要显示器的命令：
  orvane --summary 方案.orvane
  orvane --export-csv 方案.orvane 输出.csv
  orvane --export-pdf 方案.orvane 输出.pdf
导出永远不会覆盖它自己的方案。Qt 的窗口选项（-style、-platform、
-geometry、-reverse、-session...）只用于启动窗口。
退出码：0 完成，1 用法错误或无法写出，2 无法读取方案。</translation>
    </message>
    <message>
        <source>Print the plan&apos;s totals and storage figures as JSON.</source>
        <translation>以 JSON 输出方案的合计与存储数值。</translation>
    </message>
    <message>
        <source>Write the groups table as CSV.</source>
        <translation>将设备组表格写为 CSV。</translation>
    </message>
    <message>
        <source>Write the plan report as PDF.</source>
        <translation>将方案报告写为 PDF。</translation>
    </message>
    <message>
        <source>The plan: opened in the window (a running Orvane takes it over) or read by a command.</source>
        <translation>方案：在窗口中打开（已运行的 Orvane 会接手），或由命令读取。</translation>
    </message>
    <message>
        <source>The file an export writes.</source>
        <translation>导出写入的文件。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; and &apos;%2&apos; cannot be used together.</source>
        <translation>“%1”与“%2”不能同时使用。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is for the window and cannot be used with &apos;%2&apos;.</source>
        <translation>“%1”仅用于窗口，不能与“%2”同时使用。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>多余的参数“%1”。</translation>
    </message>
    <message>
        <source>Missing PLAN.orvane after &apos;%1&apos;.</source>
        <translation>“%1”后缺少 方案.orvane。</translation>
    </message>
    <message>
        <source>Missing OUT.csv after &apos;%1&apos;.</source>
        <translation>“%1”后缺少 输出.csv。</translation>
    </message>
    <message>
        <source>Missing OUT.pdf after &apos;%1&apos;.</source>
        <translation>“%1”后缺少 输出.pdf。</translation>
    </message>
</context>
<context>
    <name>DataCalculatorPage</name>
    <message>
        <source>DataCalculatorPage</source>
        <translation>DataCalculatorPage</translation>
    </message>
    <message>
        <source>set disk size : </source>
        <translation>硬盘容量：</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>record time :</source>
        <translation>每天录像时间：</translation>
    </message>
    <message>
        <source>h</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>set save time:</source>
        <translation>保存时间：</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>天</translation>
    </message>
    <message>
        <source>WEEK</source>
        <translation>周</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>月</translation>
    </message>
    <message>
        <source>record time each day :</source>
        <translation>每天录像时间：</translation>
    </message>
    <message>
        <source>Calculate Time</source>
        <translation>计算时间</translation>
    </message>
    <message>
        <source>Calculate Size</source>
        <translation>计算容量</translation>
    </message>
    <message>
        <source>Largest disk: %1 %2</source>
        <translation>硬盘容量最大 %1 %2</translation>
    </message>
</context>
<context>
    <name>DataDisplayPage</name>
    <message>
        <source>DataDisplayPage</source>
        <translation>DataDisplayPage</translation>
    </message>
    <message>
        <source>Video can be saved:</source>
        <translation>录像可保存：</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>按天</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:60pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;天&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:60pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;天&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>天</translation>
    </message>
    <message>
        <source>By Week</source>
        <translation>按周</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;周&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;周&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Week(s)</source>
        <translation>周</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>按月</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;月&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:36pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:14pt; color:#467dd3;&quot;&gt;个月&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <translation>个月</translation>
    </message>
    <message>
        <source>%1 days (%2 hours)</source>
        <translation>%1 天（%2 小时）</translation>
    </message>
    <message>
        <source>Own retention fits: %1 GB left</source>
        <translation>自定保存天数的组放得下：剩余 %1 GB</translation>
    </message>
    <message>
        <source>Own retention needs %1 GB more</source>
        <translation>自定保存天数的组还缺 %1 GB</translation>
    </message>
</context>
<context>
    <name>DeviceAddPage</name>
    <message>
        <source>DeviceAddPage</source>
        <translation>DeviceAddPage</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Clear all the channels?</source>
        <translation>确定清空所有通道吗？</translation>
    </message>
    <message>
        <source>Group total: %1 Mbps</source>
        <translation>本组合计：%1 Mbps</translation>
    </message>
</context>
<context>
    <name>DeviceEditor</name>
    <message>
        <source>DeviceEditor</source>
        <translation>DeviceEditor</translation>
    </message>
    <message>
        <source>Channel Counts :</source>
        <translation>通道数：</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Frame Rate :     </source>
        <translation>帧率：</translation>
    </message>
    <message>
        <source>Recommend Rate :</source>
        <translation>推荐码率：</translation>
    </message>
    <message>
        <source>Device Resolution :</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Encoding Type :</source>
        <translation>编码类型：</translation>
    </message>
    <message>
        <source>Encode Section :        </source>
        <translation>码率类型：    </translation>
    </message>
    <message>
        <source>Fixed Rate</source>
        <translation>定码率</translation>
    </message>
    <message>
        <source>VarRate</source>
        <translation>变码率</translation>
    </message>
    <message>
        <source>Channel Name :</source>
        <translation>通道名称：</translation>
    </message>
    <message>
        <source>Device Type :</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ 添加</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
    <message>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>保存修改</translation>
    </message>
    <message>
        <source>At least 1 channel.</source>
        <translation>至少 1 路通道。</translation>
    </message>
    <message>
        <source>This scene has no rate for this resolution and encoding.</source>
        <translation>此场景没有该分辨率和编码的码率。</translation>
    </message>
    <message>
        <source>Cancel Editing</source>
        <translation>取消编辑</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>编辑设备组</translation>
    </message>
    <message>
        <source>Enter a rate of at least 1 kbps.</source>
        <translation>请输入至少 1 kbps 的码率。</translation>
    </message>
</context>
<context>
    <name>DeviceInfoManager</name>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
</context>
<context>
    <name>DeviceItemWidget</name>
    <message>
        <source>DeviceItemWidget</source>
        <translation>DeviceItemWidget</translation>
    </message>
    <message>
        <source>Counts :</source>
        <translation>通道数：</translation>
    </message>
    <message>
        <source>Bit Rate :</source>
        <translation>码率：</translation>
    </message>
    <message>
        <source>Resolution :</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Encode Type:</source>
        <translation>编码类型：</translation>
    </message>
    <message>
        <source>Scence Name:</source>
        <translation>场景类型：</translation>
    </message>
    <message>
        <source>Counts : %1</source>
        <translation>通道数：%1</translation>
    </message>
    <message>
        <source>Fixted Rate : %1 kbps</source>
        <translation>定码率：%1 kbps</translation>
    </message>
    <message>
        <source>Frame Rate : %1</source>
        <translation>帧率：%1</translation>
    </message>
    <message>
        <source>Resolution : %1</source>
        <translation>分辨率：%1</translation>
    </message>
    <message>
        <source>Encode Type : %1</source>
        <translation>编码类型：%1</translation>
    </message>
    <message>
        <source>Variable Rate : %1 kbps</source>
        <translation>变码率：%1 kbps</translation>
    </message>
    <message>
        <source>Scene Type : %1</source>
        <translation>场景类型：%1</translation>
    </message>
    <message>
        <source>Motion %1 %</source>
        <translation>移动侦测 %1%</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>audio %1 kbps</source>
        <translation>音频 %1 kbps</translation>
    </message>
</context>
<context>
    <name>DriveArray</name>
    <message>
        <source>None/JBOD</source>
        <translation>无/JBOD</translation>
    </message>
    <message>
        <source>RAID 0</source>
        <translation>RAID 0</translation>
    </message>
    <message>
        <source>RAID 1</source>
        <translation>RAID 1</translation>
    </message>
    <message>
        <source>RAID 5</source>
        <translation>RAID 5</translation>
    </message>
    <message>
        <source>RAID 6</source>
        <translation>RAID 6</translation>
    </message>
    <message>
        <source>RAID 10</source>
        <translation>RAID 10</translation>
    </message>
    <message>
        <source>The drive size must be from 0.5 to 100 TB.</source>
        <translation>单盘容量须在 0.5 到 100 TB 之间。</translation>
    </message>
    <message>
        <source>The number of drives must be from 1 to 256.</source>
        <translation>硬盘数须在 1 到 256 之间。</translation>
    </message>
    <message>
        <source>Hot spares must be from 0 to 16.</source>
        <translation>热备盘数须在 0 到 16 之间。</translation>
    </message>
    <message>
        <source>%1 needs at least %2 drives besides the hot spares; this array has %3.</source>
        <translation>%1 除热备盘外至少需要 %2 块硬盘，当前阵列只有 %3 块。</translation>
    </message>
    <message>
        <source>RAID 10 needs an even number of drives besides the hot spares; this array has %1.</source>
        <translation>RAID 10 除热备盘外需要偶数块硬盘，当前阵列有 %1 块。</translation>
    </message>
    <message>
        <source>Drives needed: %1 (%2 TB usable, hot spares: %3)</source>
        <translation>所需硬盘：%1 块（可用 %2 TB，热备盘 %3 块）</translation>
    </message>
    <message>
        <source>Drives needed: %1 (%2 TB usable)</source>
        <translation>所需硬盘：%1 块（可用 %2 TB）</translation>
    </message>
    <message>
        <source>No mirror pair of these drives is big enough.</source>
        <translation>这种硬盘组成的镜像对容量不够。</translation>
    </message>
    <message>
        <source>More than 256 drives needed.</source>
        <translation>所需硬盘超过 256 块。</translation>
    </message>
    <message>
        <source>No redundancy: one failed drive loses video.</source>
        <translation>无冗余：一块硬盘损坏即丢失录像。</translation>
    </message>
    <message>
        <source>RAID 5 on 8 TB+ drives: consider RAID 6.</source>
        <translation>8 TB 以上硬盘做 RAID 5：建议改用 RAID 6。</translation>
    </message>
    <message>
        <source>RAID 5 over 8 drives: consider RAID 6.</source>
        <translation>RAID 5 超过 8 块硬盘：建议改用 RAID 6。</translation>
    </message>
    <message>
        <source>8+ drives and no hot spare: consider one.</source>
        <translation>8 块以上硬盘无热备盘：建议加一块。</translation>
    </message>
    <message>
        <source>driveArray must be an object.</source>
        <translation>driveArray 必须是一个对象。</translation>
    </message>
    <message>
        <source>driveArray: &quot;enabled&quot; must be true or false.</source>
        <translation>driveArray：“enabled”必须为 true 或 false。</translation>
    </message>
    <message>
        <source>driveArray: &quot;raid&quot; must be one of NONE, RAID0, RAID1, RAID5, RAID6, RAID10.</source>
        <translation>driveArray：“raid”必须是 NONE、RAID0、RAID1、RAID5、RAID6、RAID10 之一。</translation>
    </message>
    <message>
        <source>driveArray: &quot;driveTB&quot; must be a number from 0.5 to 100.</source>
        <translation>driveArray：“driveTB”必须是 0.5 到 100 之间的数。</translation>
    </message>
    <message>
        <source>driveArray: &quot;drives&quot; must be a whole number from 1 to 256.</source>
        <translation>driveArray：“drives”必须是 1 到 256 之间的整数。</translation>
    </message>
    <message>
        <source>driveArray: &quot;hotSpares&quot; must be a whole number from 0 to 16.</source>
        <translation>driveArray：“hotSpares”必须是 0 到 16 之间的整数。</translation>
    </message>
</context>
<context>
    <name>DriveArrayPanel</name>
    <message>
        <source>DriveArrayPanel</source>
        <translation>DriveArrayPanel</translation>
    </message>
    <message>
        <source>Drive array</source>
        <translation>磁盘阵列</translation>
    </message>
    <message>
        <source>RAID :</source>
        <translation>RAID：</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>单盘容量：</translation>
    </message>
    <message>
        <source> TB</source>
        <translation> TB</translation>
    </message>
    <message>
        <source>Drives :</source>
        <translation>硬盘数：</translation>
    </message>
    <message>
        <source>Spares :</source>
        <translation>热备盘：</translation>
    </message>
    <message>
        <source>RAID level</source>
        <translation>RAID 级别</translation>
    </message>
    <message>
        <source>Size of one drive</source>
        <translation>每块硬盘的容量</translation>
    </message>
    <message>
        <source>All drives, hot spares included</source>
        <translation>全部硬盘数，含热备盘</translation>
    </message>
    <message>
        <source>Hot spares, which hold nothing</source>
        <translation>热备盘数，热备盘不存数据</translation>
    </message>
    <message>
        <source>%1 TB usable</source>
        <translation>可用 %1 TB</translation>
    </message>
    <message>
        <source>Keep free :</source>
        <translation>预留空间：</translation>
    </message>
    <message>
        <source>Share of the storage kept free as headroom</source>
        <translation>存储中预留不用的空间占比</translation>
    </message>
    <message>
        <source> %</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>NM_Orvane::FileChangedDialog</name>
    <message>
        <source>Plan Changed on Disk</source>
        <translation>方案已在磁盘上被修改</translation>
    </message>
    <message>
        <source>The plan %1 was changed by someone else since you opened it.
Overwrite their changes, save yours as a new file, or cancel?</source>
        <translation>方案 %1 在您打开之后已被他人修改。
覆盖对方的修改、将您的方案另存为新文件，还是取消？</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>另存为…</translation>
    </message>
</context>
<context>
    <name>NM_Orvane::SaveChangesDialog</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>未保存的修改</translation>
    </message>
    <message>
        <source>The plan has unsaved changes.
Save them first?</source>
        <translation>方案有未保存的修改。
是否先保存？</translation>
    </message>
    <message>
        <source>The plan %1 has unsaved changes.
Save them first?</source>
        <translation>方案 %1 有未保存的修改。
是否先保存？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>不保存</translation>
    </message>
</context>
<context>
    <name>OrvaneMainPage</name>
    <message>
        <source>OrvaneMainPage</source>
        <translation>OrvaneMainPage</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Exit the Orvane software?</source>
        <translation>确定退出 Orvane 软件吗？</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>新建方案</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>打开…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>报告…</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>导出 CSV…</translation>
    </message>
    <message>
        <source>Recent Plans</source>
        <translation>最近的方案</translation>
    </message>
    <message>
        <source>Plan Details…</source>
        <translation>方案信息…</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>撤销“%1”</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做“%1”</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Per Group…</source>
        <translation>各组明细…</translation>
    </message>
</context>
<context>
    <name>PlanCsv</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Group kbps</source>
        <translation>本组 kbps</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Total kbps</source>
        <translation>总码率 (kbps)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>天数</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>周数</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>月数</translation>
    </message>
    <message>
        <source>Disk size</source>
        <translation>硬盘容量</translation>
    </message>
    <message>
        <source>Motion %1 %</source>
        <translation>移动侦测 %1%</translation>
    </message>
    <message>
        <source>Usable</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>已预留</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>剩余</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像方式</translation>
    </message>
    <message>
        <source>Hours a day</source>
        <translation>每天录像时长</translation>
    </message>
    <message>
        <source>Retention (days)</source>
        <translation>保存天数</translation>
    </message>
    <message>
        <source>GB a day</source>
        <translation>每天录像量 (GB)</translation>
    </message>
    <message>
        <source>Need (GB)</source>
        <translation>所需容量 (GB)</translation>
    </message>
    <message>
        <source>Continuous recording</source>
        <translation>连续录像</translation>
    </message>
    <message>
        <source>Keep free (%)</source>
        <translation>预留空间 (%)</translation>
    </message>
</context>
<context>
    <name>PlanDetailsDialog</name>
    <message>
        <source>Plan Details</source>
        <translation>方案信息</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>客户：</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>现场：</translation>
    </message>
    <message>
        <source>Installer:</source>
        <translation>安装人员：</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Notes hold at most %1 characters and %2 lines.</source>
        <translation>备注最多 %1 个字符、%2 行。</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>The file is not a plan: it is not valid JSON (%1 at byte %2).</source>
        <translation>该文件不是方案：不是有效的 JSON（第 %2 字节处%1）。</translation>
    </message>
    <message>
        <source>The file is not an Orvane plan.</source>
        <translation>该文件不是 Orvane 方案。</translation>
    </message>
    <message>
        <source>The plan has no valid version number.</source>
        <translation>方案没有有效的版本号。</translation>
    </message>
    <message>
        <source>The plan was written by a newer Orvane (file version %1; this version reads up to %2).</source>
        <translation>方案由更新版本的 Orvane 写入（文件版本 %1；本版本最多读取版本 %2）。</translation>
    </message>
    <message>
        <source>The frame standard must be PAL or NTSC.</source>
        <translation>制式必须是 PAL 或 NTSC。</translation>
    </message>
    <message>
        <source>The plan has no list of groups.</source>
        <translation>方案中没有设备组列表。</translation>
    </message>
    <message>
        <source>Group %1: %2</source>
        <translation>第 %1 组：%2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>无法读取文件 %1：%2</translation>
    </message>
    <message>
        <source>The plan cannot be kept as it is. %1</source>
        <translation>方案无法按现状保存。%1</translation>
    </message>
    <message>
        <source>groups: a plan holds at most %1 groups; this one has %2.</source>
        <translation>groups：一个方案最多包含 %1 个设备组，此方案有 %2 个。</translation>
    </message>
    <message>
        <source>The file %1 is not a plan: %2.</source>
        <translation>文件 %1 不是方案：%2。</translation>
    </message>
    <message>
        <source>The file %1 is too large to be a plan: a plan file holds at most %2 MB.</source>
        <translation>文件 %1 太大，不是方案：方案文件最大为 %2 MB。</translation>
    </message>
    <message>
        <source>The plan is too large to be kept: a plan file holds at most %1 MB.</source>
        <translation>方案太大，无法保存：方案文件最大为 %1 MB。</translation>
    </message>
</context>
<context>
    <name>PlanHandOver</name>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The plan %1 was not opened: it came while the plan on screen was being saved. Open it again.</source>
        <translation>方案 %1 未打开：它在当前方案保存期间到达。请重新打开。</translation>
    </message>
</context>
<context>
    <name>PlanHistory</name>
    <message>
        <source>Add &quot;%1&quot;</source>
        <translation>添加‘%1’</translation>
    </message>
    <message>
        <source>Edit &quot;%1&quot;</source>
        <translation>编辑‘%1’</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <translation>删除‘%1’</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Switch to PAL</source>
        <translation>切换到 PAL</translation>
    </message>
    <message>
        <source>Switch to NTSC</source>
        <translation>切换到 NTSC</translation>
    </message>
    <message>
        <source>Drive Array</source>
        <translation>磁盘阵列</translation>
    </message>
    <message>
        <source>Calculator Inputs</source>
        <translation>计算参数</translation>
    </message>
    <message>
        <source>Plan Details</source>
        <translation>方案信息</translation>
    </message>
    <message>
        <source>Recording of &quot;%1&quot;</source>
        <translation>‘%1’的录像方式</translation>
    </message>
</context>
<context>
    <name>PlanJson</name>
    <message>
        <source>the entry is not a group</source>
        <translation>该条目不是设备组</translation>
    </message>
    <message>
        <source>the group has no name</source>
        <translation>该组没有名称</translation>
    </message>
    <message>
        <source>channels must be a whole number from 1 to %1</source>
        <translation>通道数必须是 1 到 %1 之间的整数</translation>
    </message>
    <message>
        <source>deviceType must be IPC or DVR</source>
        <translation>deviceType 必须是 IPC 或 DVR</translation>
    </message>
    <message>
        <source>bitrateType must be fixed or variable</source>
        <translation>bitrateType 必须是 fixed 或 variable</translation>
    </message>
    <message>
        <source>the group has no resolution</source>
        <translation>该组没有分辨率</translation>
    </message>
    <message>
        <source>the group has no encoding</source>
        <translation>该组没有编码格式</translation>
    </message>
    <message>
        <source>a variable-rate group must name its scene</source>
        <translation>变码率组必须指定场景</translation>
    </message>
    <message>
        <source>a fixed-rate group needs a frame rate above 0</source>
        <translation>定码率组需要大于 0 的帧率</translation>
    </message>
    <message>
        <source>timePage: diskSize must be a whole number from 0 to %1.</source>
        <translation>timePage：diskSize 必须是 0 到 %1 之间的整数。</translation>
    </message>
    <message>
        <source>timePage: unit must be TB or GB.</source>
        <translation>timePage：unit 必须是 TB 或 GB。</translation>
    </message>
    <message>
        <source>timePage: dailyHours must be a whole number from 0 to 24.</source>
        <translation>timePage：dailyHours 必须是 0 到 24 之间的整数。</translation>
    </message>
    <message>
        <source>sizePage: retention must be a whole number from 0 to %1.</source>
        <translation>sizePage：retention 必须是 0 到 %1 之间的整数。</translation>
    </message>
    <message>
        <source>sizePage: unit must be DAY, WEEK or MONTH.</source>
        <translation>sizePage：unit 必须是 DAY、WEEK 或 MONTH。</translation>
    </message>
    <message>
        <source>sizePage: dailyHours must be a whole number from 0 to 24.</source>
        <translation>sizePage：dailyHours 必须是 0 到 24 之间的整数。</translation>
    </message>
    <message>
        <source>shownPage must be time or size.</source>
        <translation>shownPage 必须是 time 或 size。</translation>
    </message>
    <message>
        <source>details must be an object of texts.</source>
        <translation>details 必须是由文本组成的对象。</translation>
    </message>
    <message>
        <source>details: %1 must be a text.</source>
        <translation>details：%1 必须是文本。</translation>
    </message>
    <message>
        <source>recording must be continuous or motion</source>
        <translation>recording 必须是 continuous 或 motion</translation>
    </message>
    <message>
        <source>activityPercent must be a whole number from 1 to %1</source>
        <translation>activityPercent 必须是 1 到 %1 之间的整数</translation>
    </message>
    <message>
        <source>hoursPerDay must be a whole number from 1 to %1</source>
        <translation>hoursPerDay 必须是 1 到 %1 之间的整数</translation>
    </message>
    <message>
        <source>retentionDays must be a whole number from 1 to %1</source>
        <translation>retentionDays 必须是 1 到 %1 之间的整数</translation>
    </message>
    <message>
        <source>audioKbps must be a number from 0 to %1</source>
        <translation>audioKbps 必须是 0 到 %1 之间的数</translation>
    </message>
    <message>
        <source>headroomPercent must be a number from 0 to %1.</source>
        <translation>headroomPercent 必须是 0 到 %1 之间的数。</translation>
    </message>
    <message>
        <source>%1 must be at most %2 characters long</source>
        <translation>%1 不能超过 %2 个字符</translation>
    </message>
    <message>
        <source>driveArray: %1</source>
        <translation>driveArray：%1</translation>
    </message>
    <message>
        <source>bitrateKbps must be a rate of at least 1 kbps</source>
        <translation>bitrateKbps 必须是至少 1 kbps 的码率</translation>
    </message>
    <message>
        <source>details: %1 must be at most %2 characters long.</source>
        <translation>details：%1 最多 %2 个字符。</translation>
    </message>
    <message>
        <source>details: %1 must be at most %2 lines long.</source>
        <translation>details：%1 最多 %2 行。</translation>
    </message>
</context>
<context>
    <name>PlanReport</name>
    <message>
        <source>Untitled plan</source>
        <translation>未命名方案</translation>
    </message>
    <message>
        <source>Storage plan: %1</source>
        <translation>存储方案：%1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>日期：%1</translation>
    </message>
    <message>
        <source>Frame standard: %1</source>
        <translation>制式：%1</translation>
    </message>
    <message>
        <source>Device groups</source>
        <translation>设备组</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>通道数：%1</translation>
    </message>
    <message>
        <source>Total bitrate: %1 kbps = %2 Mbps</source>
        <translation>总码率：%1 kbps = %2 Mbps</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Assumptions</source>
        <translation>计算假设</translation>
    </message>
    <message>
        <source>1 TB = 1000 GB, as disk makers count; 1 Mbps = 1000 kbps.</source>
        <translation>1 TB = 1000 GB（按硬盘厂商的算法）；1 Mbps = 1000 kbps。</translation>
    </message>
    <message>
        <source>A week is 7 days and a month 30 days; days, weeks and months are whole, rounded down.</source>
        <translation>一周按 7 天、一个月按 30 天计；天数、周数和月数取整（向下）。</translation>
    </message>
    <message>
        <source>The formulas add 0.3 % for recording overhead and a further 2.4 % margin to the space needed.</source>
        <translation>计算公式在所需空间上加 0.3% 的录像开销，再加 2.4% 的余量。</translation>
    </message>
    <message>
        <source>A disk size shown is rounded up to a whole GB, or above 1000 GB to a whole TB.</source>
        <translation>显示的硬盘容量向上取整到整 GB，超过 1000 GB 时取整到整 TB。</translation>
    </message>
    <message>
        <source>The report could not be laid out.</source>
        <translation>无法生成报告。</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>%1, %2 drives of %3 TB, hot spares: %4</source>
        <translation>%1，%2 块 %3 TB 硬盘，热备盘 %4 块</translation>
    </message>
    <message>
        <source>Usable capacity: %1 TB</source>
        <translation>可用容量：%1 TB</translation>
    </message>
    <message>
        <source>Drive array</source>
        <translation>磁盘阵列</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n 周</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n 个月</numerusform>
        </translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>客户：</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>现场：</translation>
    </message>
    <message>
        <source>Installer:</source>
        <translation>安装人员：</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>备注：</translation>
    </message>
    <message numerus="yes">
        <source>Disk size: %1 %2, recording %n hour(s) a day</source>
        <translation>
            <numerusform>硬盘容量：%1 %2，每天录像 %n 小时</numerusform>
        </translation>
    </message>
    <message>
        <source>Video can be saved: more than %1</source>
        <translation>可保存录像：超过 %1</translation>
    </message>
    <message>
        <source>Video can be saved: %1, %2, %3</source>
        <translation>可保存录像：%1，%2，%3</translation>
    </message>
    <message>
        <source>Exact value: %1 days (%2 hours)</source>
        <translation>精确值：%1 天（%2 小时）</translation>
    </message>
    <message numerus="yes">
        <source>Retention: %1, recording %n hour(s) a day</source>
        <translation>
            <numerusform>保存时间：%1，每天录像 %n 小时</numerusform>
        </translation>
    </message>
    <message>
        <source>Disk capacity needed: more than %1 TB</source>
        <translation>所需硬盘容量：超过 %1 TB</translation>
    </message>
    <message>
        <source>Disk capacity needed: %1 %2</source>
        <translation>所需硬盘容量：%1 %2</translation>
    </message>
    <message>
        <source>Exact value: %1 GB</source>
        <translation>精确值：%1 GB</translation>
    </message>
    <message>
        <source>Exact value: %1 GB (%2 TB)</source>
        <translation>精确值：%1 GB（%2 TB）</translation>
    </message>
    <message>
        <source>Exact values are cut to two decimals, never rounded up.</source>
        <translation>精确值截取到两位小数，不向上取整。</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The report could not be written to %1.
%2</source>
        <translation>无法将报告写入 %1。
%2</translation>
    </message>
    <message>
        <source>Headroom kept free: %1 %</source>
        <translation>预留空间：%1%</translation>
    </message>
    <message>
        <source>Groups with their own retention reserve %1 GB of %2 GB usable</source>
        <translation>自定保存天数的组在 %2 GB 可用空间中预留 %1 GB</translation>
    </message>
    <message>
        <source>Left after the reserve: %1 GB</source>
        <translation>预留后剩余：%1 GB</translation>
    </message>
    <message>
        <source>The reserve exceeds the disk by %1 GB</source>
        <translation>预留空间超出硬盘 %1 GB</translation>
    </message>
    <message>
        <source>%1: %2, %3 h a day, %4 days: %5 GB a day, %6 GB</source>
        <translation>%1：%2，每天录像 %3 小时，保存 %4 天：每天录像量 %5 GB，共 %6 GB</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录像方式</translation>
    </message>
    <message>
        <source>Days from disk size</source>
        <translation>按容量算天数</translation>
    </message>
    <message>
        <source>Disk size for retention</source>
        <translation>按保存时间算容量</translation>
    </message>
    <message>
        <source>Method: days from disk size</source>
        <translation>计算方式：按容量算天数</translation>
    </message>
    <message>
        <source>Method: disk size for retention</source>
        <translation>计算方式：按保存时间算容量</translation>
    </message>
    <message>
        <source>Every channel records at its group&apos;s bitrate, audio included, for the daily hours given.</source>
        <translation>每个通道按所在组的码率（含音频）在给定的每天录像时长内录像。</translation>
    </message>
</context>
<context>
    <name>PlanSession</name>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>新建方案</translation>
    </message>
    <message>
        <source>Clear the plan and start a new one?</source>
        <translation>清空当前方案并新建？</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <translation>打开方案</translation>
    </message>
    <message>
        <source>Orvane plans (*.orvane);;All files (*)</source>
        <translation>Orvane 方案 (*.orvane);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The plan %1 cannot be opened.
%2</source>
        <translation>无法打开方案 %1。
%2</translation>
    </message>
    <message>
        <source>The plan could not be saved to %1.
%2</source>
        <translation>无法将方案保存到 %1。
%2</translation>
    </message>
    <message>
        <source>Save Plan As</source>
        <translation>方案另存为</translation>
    </message>
    <message>
        <source>Orvane plans (*.orvane)</source>
        <translation>Orvane 方案 (*.orvane)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>The table could not be written to %1.
%2</source>
        <translation>无法将表格写入 %1。
%2</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>The plan %1 is no longer there and has been removed from the list.
%2</source>
        <translation>方案 %1 已不存在，已从列表中移除。
%2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>PlanTable</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道数</translation>
    </message>
    <message>
        <source>Bitrate type</source>
        <translation>码率类型</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码格式</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>kbps per channel</source>
        <translation>单通道 kbps</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Fixed Rate</source>
        <translation>定码率</translation>
    </message>
    <message>
        <source>Variable Rate</source>
        <translation>变码率</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Group Mbps</source>
        <translation>本组 Mbps</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
</context>
<context>
    <name>RecordingSection</name>
    <message>
        <source>Recording</source>
        <translation>录像方式</translation>
    </message>
    <message>
        <source>Records :</source>
        <translation>录像方式：</translation>
    </message>
    <message>
        <source>Continuously</source>
        <translation>连续录像</translation>
    </message>
    <message>
        <source>On motion</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Hours :</source>
        <translation>每天录像时长：</translation>
    </message>
    <message>
        <source>Page&apos;s</source>
        <translation>跟随全局</translation>
    </message>
    <message>
        <source> h</source>
        <translation> 小时</translation>
    </message>
    <message>
        <source>Kept :</source>
        <translation>保存天数：</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>音频：</translation>
    </message>
    <message>
        <source> kbps</source>
        <translation> kbps</translation>
    </message>
    <message>
        <source>Share :</source>
        <translation>录像占比：</translation>
    </message>
    <message>
        <source>The share of its hours a group on motion records</source>
        <translation>移动侦测的组在每天录像时长中实际录像的占比</translation>
    </message>
    <message>
        <source> %</source>
        <translation>%</translation>
    </message>
    <message>
        <source> d</source>
        <translation> 天</translation>
    </message>
    <message>
        <source>Days the group&apos;s recordings are kept</source>
        <translation>该组录像的保存天数</translation>
    </message>
    <message>
        <source>motion %1 %</source>
        <translation>移动侦测 %1%</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>audio %1 kbps</source>
        <translation>音频 %1 kbps</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>Recording:</source>
        <translation>录像方式：</translation>
    </message>
</context>
<context>
    <name>ScenceSelector</name>
    <message>
        <source>ScenceSelector</source>
        <translation>ScenceSelector</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Get Picture Failure&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;获取图片失败&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scence:</source>
        <translation>场景：</translation>
    </message>
    <message>
        <source>Get Picture Failure</source>
        <translation>获取图片失败</translation>
    </message>
</context>
<context>
    <name>SceneImport</name>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是普通文件。</translation>
    </message>
    <message>
        <source>%1 is larger than 20 MB.</source>
        <translation>%1 超过 20 MB。</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>Row %1 has %2 fields; a scene row has 5.</source>
        <translation>第 %1 行有 %2 个字段；场景行应有 5 个字段。</translation>
    </message>
    <message>
        <source>Row %1: the rate &quot;%2&quot; is not a whole number of kbps from 1 to %3.</source>
        <translation>第 %1 行：码率“%2”不是 1 到 %3 之间的整数 kbps。</translation>
    </message>
    <message>
        <source>The picture %1 is not a regular file.</source>
        <translation>图片 %1 不是普通文件。</translation>
    </message>
    <message>
        <source>The picture %1 is larger than 20 MB.</source>
        <translation>图片 %1 超过 20 MB。</translation>
    </message>
    <message>
        <source>There is no previous scene table.</source>
        <translation>没有之前的场景表。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The picture %1 cannot be written to %2.</source>
        <translation>无法将图片 %1 写入 %2。</translation>
    </message>
    <message>
        <source>The scene table cannot be written to %1.</source>
        <translation>无法将场景表写入 %1。</translation>
    </message>
    <message>
        <source>The backup of the scene table cannot be written.</source>
        <translation>无法写入场景表的备份。</translation>
    </message>
    <message>
        <source>%1 cannot be replaced.</source>
        <translation>无法替换 %1。</translation>
    </message>
</context>
<context>
    <name>SizeDisplayPage</name>
    <message>
        <source>SizeDisplayPage</source>
        <translation>SizeDisplayPage</translation>
    </message>
    <message>
        <source>Calculate the required disk capacity :</source>
        <translation>所需硬盘容量：</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;MB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-size:48pt; color:#467dd3;&quot;&gt;0&lt;/span&gt;&lt;span style=&quot; font-size:20pt; color:#467dd3;&quot;&gt;MB&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 GB (%2 TB)</source>
        <translation>%1 GB（%2 TB）</translation>
    </message>
</context>
<context>
    <name>TipDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>sure</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>tip text</source>
        <translation>tip text</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>导出模板</translation>
    </message>
    <message>
        <source>Import Templete</source>
        <translation>导入场景</translation>
    </message>
    <message>
        <source>Tip: Need to Restart</source>
        <translation>提示：导入或恢复场景后需重启软件</translation>
    </message>
    <message>
        <source>Update Data</source>
        <translation>更新场景</translation>
    </message>
    <message>
        <source>Export Success.</source>
        <translation>模板已导出。</translation>
    </message>
    <message>
        <source>Export Failure.</source>
        <translation>模板导出失败。</translation>
    </message>
    <message>
        <source>Import Success, Restart Software to Work.</source>
        <translation>导入成功，重启软件后生效。</translation>
    </message>
    <message>
        <source>Import Failure.</source>
        <translation>导入失败。</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>导出模板</translation>
    </message>
    <message>
        <source>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path</source>
        <translation>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path</translation>
    </message>
    <message>
        <source>Hospital,H.265,720P,1204,D:\secne\hospital1.png</source>
        <translation>Hospital,H.265,720P,1204,D:\secne\hospital1.png</translation>
    </message>
    <message>
        <source>Hospital,H.264,1080P,2048,D:\secne\hospital2.png</source>
        <translation>Hospital,H.264,1080P,2048,D:\secne\hospital2.png</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>导入场景</translation>
    </message>
    <message>
        <source>Restore Scenes</source>
        <translation>恢复场景</translation>
    </message>
    <message>
        <source>Previous Scene Table</source>
        <translation>上一个场景表</translation>
    </message>
    <message>
        <source>Scenes Shipped with Orvane</source>
        <translation>Orvane 自带的场景</translation>
    </message>
    <message numerus="yes">
        <source>The scene table has %n scene(s) now.</source>
        <translation>
            <numerusform>当前场景表有 %n 个场景。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file brings %n scene(s) and replaces them all.</source>
        <translation>
            <numerusform>该文件带来 %n 个场景，并替换全部现有场景。</numerusform>
        </translation>
    </message>
    <message>
        <source>The current table is kept and can be restored.</source>
        <translation>当前场景表会被保留，可以恢复。</translation>
    </message>
    <message>
        <source>Import Scenes</source>
        <translation>导入场景</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message numerus="yes">
        <source>The previous scene table has %n scene(s).</source>
        <translation>
            <numerusform>之前的场景表有 %n 个场景。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The scene table Orvane ships with has %n scene(s).</source>
        <translation>
            <numerusform>Orvane 自带的场景表有 %n 个场景。</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore Failure.</source>
        <translation>恢复失败。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Scenes Restored, Restart Software to Work.</source>
        <translation>场景已恢复，重启软件后生效。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListBorder</name>
    <message>
        <source>WidgetDeviceListBorder</source>
        <translation>WidgetDeviceListBorder</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;NO DEVICE, &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Please Add Device!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;暂无设备，&lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;请添加设备！&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>apt::ToolsApplication</name>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Orvane is already running.</source>
        <translation>Orvane 已在运行。</translation>
    </message>
    <message>
        <source>Display resolution less than 1024*768,are you sure to start the program?</source>
        <translation>显示分辨率低于 1024×768，确定要启动程序吗？</translation>
    </message>
</context>
<context>
    <name>virad::CDlgAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source> v2.0.0.3</source>
        <translation> v2.0.0.3</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>版本：</translation>
    </message>
</context>
<context>
    <name>virad::FieldNote</name>
    <message>
        <source>Only one decimal point</source>
        <translation>只能有一个小数点</translation>
    </message>
    <message>
        <source>Only a number here</source>
        <translation>这里只能输入数值</translation>
    </message>
    <message>
        <source>Only digits here</source>
        <translation>这里只能输入数字</translation>
    </message>
</context>
<context>
    <name>virad::LineEditDecimal</name>
    <message>
        <source>At most %1</source>
        <translation>最大 %1</translation>
    </message>
</context>
<context>
    <name>virad::LineEditInterger</name>
    <message>
        <source>At most %1</source>
        <translation>最大 %1</translation>
    </message>
</context>
<context>
    <name>virad::NumberEdit</name>
    <message>
        <source>Too long</source>
        <translation>太长</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>最大 %1</translation>
    </message>
</context>
</TS>
